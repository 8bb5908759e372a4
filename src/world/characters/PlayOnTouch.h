#pragma once
// Tap-to-play sounds. `playOnTouch` (scene objects): a tap stops every sound of the scene
// but the camera's background music and plays its start clip once; its end clip then
// waits on its source. `playOnTouchUI` (interface elements): a press plays its sound once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class playOnTouch : public engine::Behaviour {
public:
    engine::AudioClipPtr startClip, endClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr bgClip;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::AudioSource> CameraAudiosource;
    std::vector<engine::Ref<engine::AudioSource>> allAudioSources;

    // Called before the first frame: its source, the main camera and the camera's music.
    void Start() override;
    // A touch on the object's collider.
    void OnMouseDown() override;
    engine::Routine Touched();
};

class playOnTouchUI : public engine::Behaviour {
public:
    engine::AudioClipPtr sound;

    // Called before the first frame: a source on the element, the first one given the sound.
    void Start() override;
    void OnPointerDown(engine::PointerEventData&) override;
};

}  // namespace vandoria
