/*
 * Walks from the stick in Update while canWalk is set, and runs the turn toward a target and the
 * zooms as coroutines. Look comes before ZoomIn, and both before ZoomOut, because they store the
 * target, rotation and position that the later calls read. Update rewrites the rotation in each
 * walking frame, so a turn only holds with canWalk off.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Camera.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"

namespace vandoria {

ENGINE_COPYABLE(VIS_NAT_Home_Adopt_Camera);

using engine::Quaternion;
using engine::Vector3;

void VIS_NAT_Home_Adopt_Camera::Start() {
    if (!characterController) characterController = GetComponent<engine::CharacterController>();
}

// Needed after the rotation is set from elsewhere; otherwise the next walking frame snaps back to
// the old yRotation.
void VIS_NAT_Home_Adopt_Camera::SetRotation() { yRotation = transform()->eulerAngles().y; }

void VIS_NAT_Home_Adopt_Camera::Update() {
    engine::Transform* t = transform();
    const Vector3 p = t->position();
    // This check stands before the canWalk test, so a fallen camera is lifted even while walking
    // is off.
    if (p.y < -0.1f) t->SetPosition(Vector3(p.x, 3.0f, p.z));
    if (!canWalk) return;
    const float x = joystick ? joystick->X() : 0.0f;
    const float y = joystick ? joystick->Y() : 0.0f;
    if (auto* game = Challenge_VIS_NAT_Home_Adopt_1::instance) {
        if (x + y != 0.0f)
            game->PlayWalkSound();
        else
            game->StopWalkSound();
    }
    // Flattened and brought back to length 1, so a tilted view walks as fast as a level one.
    Vector3 forward = t->forward();
    forward.y = 0.0f;
    if (forward.magnitude() > 1e-4f) forward = forward.normalized();
    if (characterController) characterController->SimpleMove(forward * (y * moveSpeed));
    // Deflections up to 0.25 do not turn; at 70 degrees a second, 0.5 turns 35.
    if (std::fabs(x) > 0.25f) yRotation += x * rotateSpeed * engine::Time::deltaTime();
    t->SetRotation(Quaternion::Euler(0.0f, yRotation, 0.0f));
}

void VIS_NAT_Home_Adopt_Camera::Look(engine::Transform* target) {
    if (!target) return;
    targetPosition = target->position();
    startRotation = transform()->rotation();
    const Vector3 to = targetPosition - transform()->position();
    // Too close to give a direction, but the target and start rotation are already stored for the
    // zooms.
    if (to.magnitude() < 1e-4f) return;
    StartCoroutine(TurnTo(Quaternion::LookRotation(to, Vector3::up()), 1.0f));
}

void VIS_NAT_Home_Adopt_Camera::ZoomIn() {
    startPosition = transform()->position();
    StartCoroutine(MoveTo(Vector3::Lerp(startPosition, targetPosition, 0.6f), 1.5f));
}

void VIS_NAT_Home_Adopt_Camera::ZoomOut() {
    StartCoroutine(MoveTo(startPosition, 1.0f));
    StartCoroutine(TurnTo(startRotation, 0.9f));
}

engine::Routine VIS_NAT_Home_Adopt_Camera::MoveTo(Vector3 to, float seconds) {
    const Vector3 from = transform()->position();
    for (float t = 0.0f; t < seconds;) {
        co_await engine::Wait::Frame();
        t += engine::Time::deltaTime();
        transform()->SetPosition(Vector3::Lerp(from, to, engine::Easing::Evaluate(engine::Ease::InOutSine, t / seconds)));
    }
}

engine::Routine VIS_NAT_Home_Adopt_Camera::TurnTo(Quaternion to, float seconds) {
    const Quaternion from = transform()->rotation();
    for (float t = 0.0f; t < seconds;) {
        co_await engine::Wait::Frame();
        t += engine::Time::deltaTime();
        transform()->SetRotation(Quaternion::Slerp(from, to, engine::Easing::Evaluate(engine::Ease::InOutSine, t / seconds)));
    }
}

}  // namespace vandoria
