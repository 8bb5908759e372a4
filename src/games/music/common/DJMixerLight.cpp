/*
 * Runs a stage light as two endless coroutines, one for the pulse and one for the sway, each
 * advancing by one step a frame. TurnOnLight initialises the light if needed and restarts both;
 * TurnOffLight stops them and hides the object.
 */
#include "games/music/common/DJMixerLight.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(DJMixerLight);

namespace Wait = engine::Wait;

void DJMixerLight::Start() { Init(); }

void DJMixerLight::Init() {
    // Both Start and TurnOnLight come here, in either order; a second pass would take a half-faded
    // alpha as the maximum.
    if (initialized_) return;
    initialized_ = true;
    t = transform();
    if (!image) image = GetComponent<engine::SpriteRenderer>();
    if (image) {
        color = image->color;
        maxValue = color.a;
    }
    // What the routines would draw when made: the start delay and the sway's side.
    startDelay = engine::Random::Range(0.0f, 1.0f);
    side = engine::Random::value() > 0.5f ? maxRotation : -maxRotation;
    swung = 0.0f;
}

void DJMixerLight::TurnOnLight(float newSpeed) {
    // The object is activated first, as coroutines need an active object to run on.
    gameObject()->SetActive(true);
    Init();
    speed = newSpeed;
    // Stopping the old routines keeps a repeated switch-on from running two pulses at once.
    StopCoroutine(lightOn);
    StopCoroutine(rotation);
    lightOn = StartCoroutine(LightOn());
    rotation = StartCoroutine(Rotation());
}

void DJMixerLight::TurnOffLight() {
    StopCoroutine(lightOn);
    StopCoroutine(rotation);
    gameObject()->SetActive(false);
}

void DJMixerLight::PulseStep(float dt) {
    if (startDelay > 0.0f) {
        startDelay -= dt;
        return;
    }
    if (!image) return;
    // At multiplier and speed 1 the alpha changes by 1 per second, so falling from 0.95 to 0.1
    // takes 0.85 s.
    valueToChange = (turnOn ? 1.0f : -1.0f) * dt * multiplier * speed;
    if (image->color.a < maxValue || !turnOn) {
        color.a += valueToChange;
        image->color = engine::Color(color.r, color.g, color.b, color.a);
    }
    if (image->color.a >= maxValue)
        turnOn = false;
    else if (image->color.a <= minValue)
        turnOn = true;
}

void DJMixerLight::SwayStep(float dt) {
    const float step = side * dt * speed;
    swung += step;
    if (t) t->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), step);
    // With side at 3 the light turns just over 3 degrees one way, then the side flips and the
    // count restarts, so the next swing brings it back to about its starting angle.
    if ((side > 0.0f && swung > side) || (side < 0.0f && swung < side)) {
        side = -side;
        swung = 0.0f;
    }
}

engine::Routine DJMixerLight::LightOn() {
    for (;;) {
        PulseStep(engine::Time::deltaTime());
        co_await Wait::Frame();
    }
}

engine::Routine DJMixerLight::Rotation() {
    for (;;) {
        SwayStep(engine::Time::deltaTime());
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
