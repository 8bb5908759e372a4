#pragma once
// Tap-to-move for characters in activities and world props: a tap on the walkable layer 17
// sends the character there; games send it to a point or along path points and hear when
// it arrives. It walks with its navigation agent when it has one, else by its own steering
// through its rigid body, and drives the animator's "moving", "speed" and the game's own
// move and idle parameters.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "companion/movement/AnimationParameterType.h"

namespace vandoria {

class GroundMovementIndicator;
class RotateTowards;

class CharacterMovementSimple : public engine::Behaviour {
public:
    static constexpr int WALKABLE_MASK = 0x20000;  // layer 17
    static constexpr float TAP_DISTANCE = 100.0f;
    static constexpr float TURN_DISTANCE = 0.25f;
    static inline const std::string TAG_OBSTACLE = "OBSTACLE";

    bool listenClicks = true;
    engine::Ref<engine::Animator> animatr;  // scene, may be absent
    engine::Ref<engine::Rigidbody> rb;      // scene
    float speed = 1.0f;                     // scene
    float currentSpeed = 0.0f;
    engine::Ref<engine::GameObject> t;
    engine::Ref<GroundMovementIndicator> groundMovementIndicator;  // scene, may be absent
    engine::Vector3 rotationFix;                                   // scene, Euler degrees
    int layerMask = 0;
    engine::Vector3 lastPosition;
    bool move = false;
    std::function<void()> onSequenceFinished;
    std::function<void(CharacterMovementSimple*)> movementFinished;
    float rotationSpeed = 10.0f;
    std::string idleAnimation, moveAnimation;                                             // scene
    AnimationParameterType idleAnimationParameterType = AnimationParameterType::Trigger;  // scene
    AnimationParameterType moveAnimationParameterType = AnimationParameterType::Trigger;  // scene
    std::function<void()> onMove, onStop;
    float walkSpeed = 0.0f;
    engine::Ref<RotateTowards> rotationScr;
    float MIN_DISTANCE = 0.1f;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Vector3 direction;

    // Called when created: finds the agent and the turning behaviour.
    void Awake() override;
    // Called before the first frame: the tap mask, the moved object, the speed in use.
    void Start() override;
    // Every frame: a tap, the steering, the animator's speed and the arrival.
    void Update() override;
    // Every physics step: the own steering moves the body.
    void FixedUpdate() override;
    // An "OBSTACLE" touched stops the own steering.
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;

    void WalkTo(const engine::Vector3& pos);
    void WalkThroughPath(engine::GameObject* pathObject);
    void WalkThroughPath(std::vector<engine::Ref<engine::GameObject>> pathObjects);
    engine::Routine MoveSequence(std::vector<engine::Ref<engine::GameObject>> pathObjects);
    void StopMovement(bool setIdle);
    void SetSpeed(float newSpeed, float newRotationSpeed);
    float GetCurrentSpeed() const { return currentSpeed; }
    bool isMoving() const { return move; }
    engine::Vector3 GetMovementTargetPosition() const { return lastPosition; }
    void LockMovement() { listenClicks = false; }
    void UnlockMovement() { listenClicks = true; }
    void DisableColliders();
    void EnableColliders();
    void AnimateMovement();
    void SetIdleAnimation();
    void ResetTriggers();

private:
    engine::Transform* moved() const;
    bool OwnSteering() const { return !navMeshAgent; }
    float HorizontalDistance() const;
    void SwitchRotationOff();
    void Obstacle(const engine::Collision& c);
};

}  // namespace vandoria
