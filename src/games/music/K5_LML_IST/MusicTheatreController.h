#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// The theatre's main curtain: lifted up or let down over 3 s from wherever it is; a new
// command restarts the movement.
class MusicTheatreController : public engine::Behaviour {
public:
    static constexpr float LIFT_SECONDS = 3.0f;
    engine::Ref<engine::Transform> mainCurtain;
    float liftUpMainCurtainPosition = 6.0f;
    float liftDownMainCurtainPosition = 2.0f;
    engine::Coroutine liftMainCurtain;

    void LiftUpMainCurtain();
    void LiftDownMainCurtain();
    void LiftMainCurtain(float liftPosition);
    bool lifting() const { return lifting_; }

private:
    engine::Routine Lift(float liftPosition);
    bool lifting_ = false;
};

}  // namespace vandoria
