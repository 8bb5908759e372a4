#pragma once
// A toy that laughs when pressed and again while it is rubbed: each laugh a clip of its own,
// at a random pitch, never over one still playing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class FunnyBehaviour : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> clips;
    engine::Ref<engine::AudioSource> audioSource;
    float minDsp = 0.1f;  // the rub that laughs, as a share of the screen's smaller side
    bool clicked = false;
    int cid = 0;          // the next clip
    engine::Vector3 lmp;  // the pointer at the last physics step

    // Called before the first update: its own audio source.
    void Start() override;
    // A press on the toy (through its collider).
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Called at each physics step: a rub laughs.
    void FixedUpdate() override;

    void Laugh();
};

}  // namespace vandoria
