/*
 * Holds a body's settings and gathers what callers ask of it. Velocities, forces, moves and sleep
 * calls do not reach the simulation from here; they are noted in pending_, where forces add up and
 * a later move replaces an earlier one. position() and rotation() prefer a pending move to the
 * transform, so methods built on them work from the requested pose. The body joins the current
 * player's PhysicsWorld when enabled and leaves it when disabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "physics/PhysicsWorld.h"
namespace engine {

ENGINE_COPYABLE(Rigidbody);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Rigidbody::~Rigidbody() = default;

// Copies settings only; the target keeps its own velocity, pending requests and sleep state.
Rigidbody& Rigidbody::operator=(const Rigidbody& o) {
    Behaviour::operator=(o);
    mass = o.mass;
    drag = o.drag;
    angularDrag = o.angularDrag;
    useGravity = o.useGravity;
    isKinematic = o.isKinematic;
    detectCollisions = o.detectCollisions;
    constraints = o.constraints;
    centerOfMassSet_ = o.centerOfMassSet_;
    centerOfMass_ = o.centerOfMass_;
    collisionDetectionMode = o.collisionDetectionMode;
    return *this;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    // Zero is a valid velocity, so a flag, not the value, tells that one was requested.
    pending_.hasVelocity = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    pending_.hasAngularVelocity = true;
}

Vector3 Rigidbody::position() const {
    return pending_.hasMovePosition ? pending_.movePosition : transform()->position();
}

// Without an explicit centre, takes the middle of the box around this object's enabled, solid
// colliders, unweighted by their size. Bounds spanning x 0 to 2 and 4 to 6 give 3, which is then
// turned into local space.
Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMassSet_) return centerOfMass_;
    bool any = false;
    Bounds all;
    for (Collider* c : gameObject()->GetComponents<Collider>()) {
        if (!c->enabled() || c->isTrigger) continue;
        const Bounds b = c->bounds();
        // The first collider replaces the box, so the initial value of `all` never counts.
        if (any) {
            all.Encapsulate(b);
        } else {
            all = b;
            any = true;
        }
    }
    return any ? transform()->InverseTransformPoint(all.center) : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
}

void Rigidbody::ResetCenterOfMass() { centerOfMassSet_ = false; }

Quaternion Rigidbody::rotation() const {
    return pending_.hasMoveRotation ? pending_.moveRotation : transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: pending_.force += glm::vec3(force); break;
        // Mass is applied now, so a later change of mass does not alter it: mass 2 and
        // acceleration 3 add a force of 6.
        case ForceMode::Acceleration: pending_.force += glm::vec3(force * mass); break;
        case ForceMode::Impulse: pending_.impulse += glm::vec3(force); break;
        case ForceMode::VelocityChange: pending_.impulse += glm::vec3(force * mass); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: pending_.torque += glm::vec3(torque); break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: pending_.angularImpulse += glm::vec3(torque); break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& at, ForceMode mode) {
    AddForce(force, mode);
    // In Force mode, (0, 10, 0) applied 2 units along x from position() adds a torque of (0, 0,
    // 20).
    AddTorque(Vector3::Cross(at - position(), force), mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    pending_.movePosition = p;
    pending_.hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    pending_.moveRotation = q;
    pending_.hasMoveRotation = true;
}

void Rigidbody::Sleep() {
    // WakeUp writes the same field, so the later of the two calls wins.
    pending_.sleepRequest = 1;
    velocity_ = angularVelocity_ = Vector3::zero();
    sleeping_ = true;
}

void Rigidbody::WakeUp() {
    pending_.sleepRequest = 2;
    sleeping_ = false;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() {
    // TryGet rather than Get, so that disabling a body does not make a world just to leave it.
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(this);
}

}  // namespace engine
