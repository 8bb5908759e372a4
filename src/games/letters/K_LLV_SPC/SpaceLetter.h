#pragma once
// One letter of the space shell: it grows when aimed at, turns to face the camera while
// aimed at or taken, pulses when tapped (saying its name) and falls away when killed.
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vandoria {

class SpaceLetter : public engine::Behaviour {
public:
    static constexpr float TAP_PULSE_SECONDS = 0.5f;
    static constexpr float KILL_SECONDS = 3.0f;

    char16_t id = 0;  // the letter's character, as matched against the word
    bool taken = false;
    bool highlight = false;
    engine::AudioClipPtr clip;
    engine::Vector3 base_size{1, 1, 1};
    float size_state = 0.0f, size_vel = 0.0f;
    float size_increment = 1.0f;
    float grow_k = 0.1f;
    float mdt = 0.0f;
    engine::Quaternion rest_rot, hl_rot;
    float rot_mix = 0.0f, rot_mix_vel = 0.0f;
    float rot_mix_k = 0.03f;
    engine::Ref<engine::Camera> view;  // the main camera, taken when it starts

    // Called before the first step: grows in from nothing; takes the main camera.
    void Start() override;
    // Each physics step: the turn and size springs.
    void FixedUpdate() override;
    // A tap: the half-size pulse and the letter's name on "NameLetterInSpace".
    void OnMouseDown() override;
    // Falls (a rigid body) and is destroyed 3 s later.
    void Kill();
};

}  // namespace vandoria
