#pragma once
// A floor sound pad: the companion within 0.3 makes it beep at a random pitch and glow
// yellow for 3 s; standing on it beeps again each 3 s.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileMusicSoundSquare : public engine::Behaviour {
public:
    static constexpr float ZONE_RADIUS = 0.3f;
    static constexpr float GLOW_SECONDS = 3.0f;

    engine::AudioClipPtr beep;
    bool interaction = false;  // glowing
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Renderer> rend;  // of the first child
    engine::Color initialEmissionColor;
    float timestamp = 0.0f;
    int beeps = 0;  // beeps played in this scene

    // Called when created: the source at volume 0.5, the first child's emission kept.
    void Awake() override;
    // Called before the first frame: the beep, a strong colour, emission on.
    void Start() override;
    void Update() override;
};

}  // namespace vandoria
