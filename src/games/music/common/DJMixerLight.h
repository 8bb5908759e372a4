#pragma once
// A stage light that, while on, pulses its sprite's transparency between 0.1 and its own
// alpha and sways a few degrees to one side and back. The pulse and the sway keep their
// state in fields, so switching the light off and on again goes on where it stopped.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class DJMixerLight : public engine::Behaviour {
public:
    float multiplier = 1.0f;   // factor of the pulse rate
    float speed = 1.0f;        // factor of pulse and sway; set by each switch-on
    float maxRotation = 3.0f;  // sway amplitude, degrees
    engine::Ref<engine::SpriteRenderer> image;
    bool turnOn = false;  // pulse direction: true rising
    float valueToChange = 0.0f;
    float minValue = 0.1f;
    float maxValue = 0.95f;  // replaced by the sprite's alpha at initialisation
    engine::Color color;     // its alpha is the working alpha
    engine::Ref<engine::Transform> t;
    engine::Coroutine lightOn, rotation;  // the running pulse and sway

    // Pulse and sway state, kept across switch-offs.
    float startDelay = 0.0f;  // left of the pulse's start delay
    float side = 0.0f;        // the sway's current side, ±maxRotation
    float swung = 0.0f;       // degrees swung toward it

    // Called before the first update: initialises the light when not yet done.
    void Start() override;

    // Shows the light and starts pulse and sway at `speed`.
    void TurnOnLight(float speed);
    // Stops pulse and sway and hides the light.
    void TurnOffLight();
    bool initialized() const { return initialized_; }

    // One frame of each, by `dt` seconds.
    void PulseStep(float dt);
    void SwayStep(float dt);

private:
    void Init();
    engine::Routine LightOn();
    engine::Routine Rotation();
    bool initialized_ = false;
};

}  // namespace vandoria
