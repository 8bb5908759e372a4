#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// The camera rig's dive: while its animator is in the state "underwater" the rig sinks to
// `depth` below where it started and moves `forward` units ahead (along -Z, where the camera
// looks), otherwise it comes back, each way in `seconds`.
class UnderwaterDive : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    float depth = 22.0f;
    float forward = 4.0f;
    float seconds = 1.0f;
    engine::Vector3 base;

    void Awake() override;
    void Update() override;
    bool Under() const;
};

}  // namespace vandoria
