#pragma once
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsSlot.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// How a moving body meets thin or fast-passed colliders: discrete checks the pose at each
// step; the continuous modes sweep the body's core between steps so it cannot pass through.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Axes a body may not move or turn along (flags, combined with |).
namespace RigidbodyConstraints {
enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
}  // namespace RigidbodyConstraints

// Puts its object under the physics world: a dynamic body falls, collides and is pushed;
// a kinematic one follows its transform (or MovePosition) and pushes dynamic ones. The
// non-trigger colliders of the object and its children (up to a nearer Rigidbody) are its
// shape. Fields are read at every physics step.
class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // False: the body neither pushes nor is pushed (contacts give no response).
    bool detectCollisions = true;
    int constraints = RigidbodyConstraints::None;
    // Read when the body is (re)built; a change re-builds it at the next step.
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    // An object copy takes the settings; the copy starts at rest, with nothing pending.
    Rigidbody& operator=(const Rigidbody& o);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    // Degrees-free: radians per second about each axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;
    // The centre of mass in the body's own space: the one set, else the middle of the bounds
    // of its object's solid colliders (the origin without any). For callers: the physics
    // world turns the body about its shapes' origin.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The torque in the body's own axes, turned to world axes by its present rotation.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Kinematic bodies travel to the pose at the next step (pushing what is in the way);
    // dynamic bodies are placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const { return sleeping_; }
    // Rigidbody2D: moves in the XY plane, turns about Z.
    virtual bool is2D() const { return false; }
    // Multiplies the world's gravity (Rigidbody2D's gravityScale).
    virtual float gravityFactor() const { return 1.0f; }
    void Sleep();
    void WakeUp();

    // Called when it becomes enabled on an active object: it joins the world.
    void OnEnable() override;
    // Called when it is disabled, deactivated or destroyed: it leaves the world.
    void OnDisable() override;

    // What the world consumes at the next step.
    struct Pending {
        Vector3 force, torque, impulse, angularImpulse;
        bool hasVelocity = false, hasAngularVelocity = false;
        bool hasMovePosition = false, hasMoveRotation = false;
        Vector3 movePosition;
        Quaternion moveRotation;
        int sleepRequest = 0;  // 1 sleep, 2 wake
    };
    Pending& pending() { return pending_; }
    // Written back by the world after each step.
    void SetStepResult(const Vector3& v, const Vector3& w, bool sleeping) {
        velocity_ = v;
        angularVelocity_ = w;
        sleeping_ = sleeping;
    }

    PhysicsSlot physicsSlot;

private:
    Vector3 velocity_, angularVelocity_;
    bool centerOfMassSet_ = false;
    Vector3 centerOfMass_;
    bool sleeping_ = false;
    Pending pending_;
};

}  // namespace engine
