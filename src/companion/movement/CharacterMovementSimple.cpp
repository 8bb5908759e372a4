/*
 * Walks a character to a ground point set by a tap, by WalkTo or by a chain of path objects. Each
 * stores the target in lastPosition and calls AnimateMovement, which raises move. While move
 * holds, Update feeds the animator and tests for arrival; without an agent it also aims the
 * direction that FixedUpdate pushes the rigid body along. Arrival puts the character to idle,
 * drops move and tells the listener.
 */
#include "companion/movement/CharacterMovementSimple.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/world/GroundMovementIndicator.h"
#include "util/behaviours/RotateTowards.h"

namespace vandoria {

ENGINE_COPYABLE(CharacterMovementSimple);

using engine::Debug;
using engine::Input;
using engine::Vector3;

namespace {

// Height is left out, so a target stored with y 0 can be reached from higher ground: (0, 5, 0) and
// (3, 0, 4) are 5 apart.
float Horizontal(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The primary pointer's screen point when it went down this frame.
bool PointerDown(Vector3& screen) {
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        const engine::Vector2 p = Input::GetTouch(0).position;
        screen = {p.x, p.y, 0};
        return true;
    }
    if (Input::GetMouseButtonDown(0)) {
        screen = Input::mousePosition();
        return true;
    }
    return false;
}

}  // namespace

engine::Transform* CharacterMovementSimple::moved() const { return t ? t->transform() : transform(); }

void CharacterMovementSimple::Awake() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    rotationScr = GetComponent<RotateTowards>();
}

void CharacterMovementSimple::Start() {
    layerMask = WALKABLE_MASK;
    t = gameObject();
    currentSpeed = speed;
}

float CharacterMovementSimple::HorizontalDistance() const { return Horizontal(moved()->position(), lastPosition); }

void CharacterMovementSimple::SwitchRotationOff() {
    if (rotationScr) rotationScr->SetEnabled(false);
}

void CharacterMovementSimple::Update() {
    Vector3 screen;
    if (listenClicks && PointerDown(screen)) {
        engine::Camera* camera = engine::Camera::main();
        engine::RaycastHit hit;
        if (camera && engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, TAP_DISTANCE, layerMask)) {
            lastPosition = hit.point;
            if (navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh()) {
                navMeshAgent->Warp(moved()->position());
                // SetIdleAnimation leaves the agent stopped after an arrival, so the stop is
                // lifted before the new destination is given.
                navMeshAgent->SetIsStopped(false);
                navMeshAgent->SetDestination(hit.point);
            }
            AnimateMovement();
            SwitchRotationOff();
            if (groundMovementIndicator) groundMovementIndicator->ShowGroundIndicator(hit.point, true);
        }
    }
    if (!move) return;

    engine::Transform* tr = moved();
    // Only the agent's presence counts: a character whose agent is disabled is neither turned here
    // nor moved by FixedUpdate.
    if (OwnSteering()) {
        Vector3 flat = lastPosition - tr->position();
        flat.y = 0;
        const float len = flat.magnitude();
        // Standing on the target would mean dividing by zero; the zero direction also keeps
        // FixedUpdate from moving the body.
        direction = len > 0.00001f ? flat / len : Vector3::zero();
        // Turning ends at 0.25 but arrival waits for MIN_DISTANCE, 0.1 by default, so the facing
        // is held over the last stretch, where small offsets would swing the direction widely.
        if (HorizontalDistance() > TURN_DISTANCE && direction != Vector3::zero()) {
            const engine::Quaternion facing =
                engine::Quaternion::Euler(engine::Quaternion::LookRotation(direction).eulerAngles() + rotationFix);
            // Covers a share of the remaining turn each frame: with rotationSpeed 10 and a 0.02 s
            // frame, a fifth of it, so the turn slows as it closes in.
            tr->SetRotation(
                engine::Quaternion::Slerp(tr->rotation(), facing, engine::Time::deltaTime() * rotationSpeed));
        }
    }

    // walkSpeed goes only to the animator; the body moves by currentSpeed. At speed 1 it is 2.5,
    // and within 1 of an agent's goal it follows the distance: 0.8 left gives 0.8. Results up to
    // 0.5 are raised by 0.5, so 0.3 left also gives 0.8 and the walk cycle does not fade out.
    walkSpeed = currentSpeed * 2.5f;
    if (animatr) animatr->SetFloat("speed", walkSpeed);
    if (navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->remainingDistance() < 1.0f) {
        walkSpeed = navMeshAgent->remainingDistance() * currentSpeed;
        if (walkSpeed <= 0.5f) walkSpeed += 0.5f;
        if (animatr) animatr->SetFloat("speed", walkSpeed);
    }

    if (HorizontalDistance() < MIN_DISTANCE) {
        Debug::Log("Position placed");
        SetIdleAnimation();
        // Cleared before the callback, so a new walk begun inside movementFinished keeps its own
        // move flag.
        move = false;
        if (movementFinished) movementFinished(this);
    }
}

void CharacterMovementSimple::FixedUpdate() {
    if (!OwnSteering() || !move || !rb) return;
    rb->MovePosition(rb->position() + direction * currentSpeed * engine::Time::fixedDeltaTime());
}

// Runs on enter and on stay, so a walk started while still touching the obstacle is stopped again.
// With an agent, touches are ignored.
void CharacterMovementSimple::Obstacle(const engine::Collision& c) {
    if (!OwnSteering() || !c.gameObject || !c.gameObject->CompareTag(TAG_OBSTACLE)) return;
    StopMovement(true);
}

void CharacterMovementSimple::OnCollisionEnter(const engine::Collision& c) { Obstacle(c); }
void CharacterMovementSimple::OnCollisionStay(const engine::Collision& c) { Obstacle(c); }

void CharacterMovementSimple::WalkTo(const Vector3& pos) {
    lastPosition = Vector3(pos.x, 0, pos.z);
    AnimateMovement();
    SwitchRotationOff();
    if (!navMeshAgent) return;
    // A disabled agent still rules out the own steering, so without this nothing would carry the
    // character.
    if (!navMeshAgent->enabled()) navMeshAgent->SetEnabled(true);
    if (navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh()) {
        if (navMeshAgent->isStopped()) navMeshAgent->SetIsStopped(false);
        navMeshAgent->SetDestination(lastPosition);
    }
}

void CharacterMovementSimple::WalkThroughPath(engine::GameObject* pathObject) {
    WalkThroughPath(std::vector<engine::Ref<engine::GameObject>>{engine::Ref<engine::GameObject>(pathObject)});
}

void CharacterMovementSimple::WalkThroughPath(std::vector<engine::Ref<engine::GameObject>> pathObjects) {
    StartCoroutine(MoveSequence(std::move(pathObjects)));
}

// The list is taken by value because the routine outlives its caller's frame. Taps are refused
// until the last point is done, and empty entries are skipped.
engine::Routine CharacterMovementSimple::MoveSequence(std::vector<engine::Ref<engine::GameObject>> pathObjects) {
    listenClicks = false;
    for (const auto& p : pathObjects)
        if (p) Debug::Log(p->name);
    for (size_t i = 0; i < pathObjects.size(); ++i) {
        Debug::Log("Animating Sequence Path");
        Debug::Log("Current path index: " + std::to_string(i));
        if (!pathObjects[i]) continue;
        const Vector3 at = pathObjects[i]->transform()->position();
        const Vector3 point(at.x, 0, at.z);
        lastPosition = point;
        AnimateMovement();
        // An agent walks only to a destination: give it each point.
        if (navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh()) {
            navMeshAgent->SetIsStopped(false);
            navMeshAgent->SetDestination(point);
        }
        // Waits for Update to clear move on arrival, holding the target on this point meanwhile.
        // StopMovement clears move too, which ends only this leg: the routine then goes on to the
        // next point.
        while (move) {
            lastPosition = point;
            co_await engine::Wait::Frame();
        }
    }
    listenClicks = true;
    if (onSequenceFinished) onSequenceFinished();
    Debug::Log("Sequence Finished");
}

// The agent is halted inside SetIdleAnimation, so only setIdle true stops it. The target becomes
// the current place, and movementFinished is not called.
void CharacterMovementSimple::StopMovement(bool setIdle) {
    move = false;
    if (setIdle) SetIdleAnimation();
    lastPosition = moved()->position();
}

// speed is written along with currentSpeed because Start copies speed over it; a value set before
// Start therefore survives. A rotation speed of 0 keeps the present one.
void CharacterMovementSimple::SetSpeed(float newSpeed, float newRotationSpeed) {
    speed = currentSpeed = newSpeed;
    if (navMeshAgent) navMeshAgent->speed = newSpeed;
    if (newRotationSpeed != 0.0f) rotationSpeed = newRotationSpeed;
}

void CharacterMovementSimple::DisableColliders() {
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
    for (engine::Rigidbody* r : GetComponentsInChildren<engine::Rigidbody>(true)) r->isKinematic = true;
}

void CharacterMovementSimple::EnableColliders() {
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(true);
    for (engine::Rigidbody* r : GetComponentsInChildren<engine::Rigidbody>(true)) r->isKinematic = false;
}

void CharacterMovementSimple::AnimateMovement() {
    move = true;
    ResetTriggers();
    if (animatr) {
        if (!moveAnimation.empty()) {
            if (moveAnimationParameterType == AnimationParameterType::Trigger)
                animatr->SetTrigger(moveAnimation);
            else
                animatr->SetBool(moveAnimation, true);
        }
        animatr->SetBool("moving", true);
    }
    if (onMove) onMove();
}

// moveAnimationParameterType decides how both the idle and the move parameter are set here.
void CharacterMovementSimple::SetIdleAnimation() {
    ResetTriggers();
    if (navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->isOnNavMesh())
        navMeshAgent->SetIsStopped(true);
    if (animatr) {
        if (moveAnimationParameterType == AnimationParameterType::Trigger) {
            if (!idleAnimation.empty()) animatr->SetTrigger(idleAnimation);
        } else {
            if (!idleAnimation.empty()) animatr->SetBool(idleAnimation, true);
            if (!moveAnimation.empty()) animatr->SetBool(moveAnimation, false);
        }
        animatr->SetBool("moving", false);
    }
    if (onStop) onStop();
}

// A trigger the animator has not yet used stays set and could fire late, so both are cleared
// before a new one is raised.
void CharacterMovementSimple::ResetTriggers() {
    if (!animatr || moveAnimationParameterType != AnimationParameterType::Trigger) return;
    if (!moveAnimation.empty()) animatr->ResetTrigger(moveAnimation);
    if (!idleAnimation.empty()) animatr->ResetTrigger(idleAnimation);
}

}  // namespace vandoria
