#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Blinks: fires the animator's blink trigger every 2 to 7 seconds, the first at once.
class CompanionEyesBlink : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> a;  // taken before the first frame
    std::string blink_eyes_trigger = "blink_eyes";
    float interval = 0.0f;  // seconds left until the next blink

    // Called before the first frame: takes the object's animator.
    void Start() override;
    // Called every frame: counts down and blinks.
    void Update() override;
};

}  // namespace vandoria
