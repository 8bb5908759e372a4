#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// A wobble that reminds the child of an object left untouched: after an idle time drawn
// about `idleSeconds`, the object swings `maxShakeRotation` either way eight times, a wave
// rising above it at the first swing. Needs a 2D rigid body; without one it removes itself.
class RememberShake : public engine::Behaviour {
public:
    float idleSeconds = 10;
    float maxShakeRotation = 30;
    float shakingMilliseconds = 250;
    engine::AudioClipPtr shakeClip;  // played on the object's own source, when it has one

    // Read back by tests and games: a wobble is under way, and its swings so far.
    bool shaking() const { return shaking_; }
    int reversals() const { return reversals_; }

    // Called when created: the two turned rotations.
    void Awake() override;
    // Called before the first frame: the first idle wait.
    void Start() override;
    // Called each frame: the wobble's step.
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override { ResetShake(); }
    void OnDestroy() override;

    // Shakes now when the idle wait is still pending.
    void LetsShake();

private:
    void ResetShake();
    void StartWobble();
    engine::Routine IdleWait(float seconds);

    engine::Quaternion plus_, minus_, start_;
    engine::Coroutine wait_;
    bool waiting_ = false;
    bool shaking_ = false;
    bool towardPlus_ = true;
    float progress_ = 0;
    int reversals_ = 0;
};

}  // namespace vandoria
