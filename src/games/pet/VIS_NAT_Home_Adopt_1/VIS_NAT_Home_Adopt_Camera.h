#pragma once
// The walking camera of the lost-pet search: an on-screen stick walks it forward and back
// and turns it about the upright; it can turn toward a pet, move closer and go back.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/orientation/Joystick.h"

namespace vandoria {

class VIS_NAT_Home_Adopt_Camera : public engine::Behaviour {
public:
    engine::Ref<Joystick> joystick;
    float moveSpeed = 4.0f;
    float rotateSpeed = 70.0f;  // degrees a second at full deflection
    float yRotation = 0.0f;
    bool canWalk = false;
    engine::Ref<engine::CharacterController> characterController;
    engine::Vector3 targetPosition, startPosition;
    engine::Quaternion startRotation;

    void Start() override;
    void Update() override;

    // Takes the yaw from the current rotation.
    void SetRotation();
    // Turns to face the target in 1 s, remembering where it looked.
    void Look(engine::Transform* target);
    // Moves 60 % of the way to the looked-at target in 1.5 s.
    void ZoomIn();
    // Moves back in 1 s and turns back in 0.9 s.
    void ZoomOut();

private:
    engine::Routine MoveTo(engine::Vector3 to, float seconds);
    engine::Routine TurnTo(engine::Quaternion to, float seconds);
    bool walkingSound_ = false;
};

}  // namespace vandoria
