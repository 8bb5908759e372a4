#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Fires the animator's "blink" trigger after random waits drawn from `intervalRange`.
class RandomBlinker : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Vector2 intervalRange{1.5f, 4.0f};  // seconds, (min, max)
    float timeLeft = 0;                         // until the next blink

    // Called before the first frame: the first wait.
    void Start() override;
    // Called each frame: the wait runs down; below 0 the eyes blink and a new wait is drawn.
    void Update() override;
};

}  // namespace vandoria
