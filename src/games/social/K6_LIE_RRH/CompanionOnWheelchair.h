#pragma once
// A citizen on a wheelchair (one template for all three): pushes itself forward in jerks on
// its animation's events and rests after a few pushes, blinks, corrects a tip-over, complains
// every 42nd bump, and once helped is pushed by its helper with its heading held.
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "util/assets/VFS.h"
#include "util/behaviours/SpeedSource.h"

namespace vandoria {

class CharacterMovementSimple;
class GameobjectNode;
class RotationByVelocity;

enum class CompanionOnWheelchairAnimations { Idle = 0, Moving = 1, Frustrated = 2 };

// A helper's speed as the wheels read it.
class HelperSpeedSource : public engine::Behaviour, public SpeedSource {
public:
    engine::Ref<CharacterMovementSimple> mover;
    float currentSpeed() const override;
    bool move() const override;
};

class CompanionOnWheelchair : public engine::Behaviour {
public:
    static constexpr const char* TAG = "CompanionWheelchair";
    static constexpr int COMPLAINT_EVERY = 41;  // complaints come when the count was above it
    static inline const std::array<const char*, 2> COLLISION_CLIPS{"companion_expression_take_me_carefully",
                                                                   "companion_expression_ouch"};

    engine::Vector3 wheelchairImpulse{0.0f, 0.0f, 60.0f};
    CompanionOnWheelchairAnimations initialAnimation = CompanionOnWheelchairAnimations::Moving;
    engine::Ref<engine::Animator> animatr;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> t;
    engine::Vector3 balanceOnImpulse{-2.5f, 0.0f, 0.0f};
    std::vector<engine::Ref<GameobjectNode>> helpingPathNodes;
    engine::Ref<engine::CapsuleCollider> col;
    std::vector<engine::Ref<RotationByVelocity>> wheels;
    std::array<engine::AudioClipPtr, 2> collisionClips{};
    engine::Ref<engine::AudioSource> audioSrc;
    engine::Ref<engine::Transform> dialoguePosition;
    engine::Ref<engine::Transform> protection;
    VFS vfs;
    int impulseRepeats = 4;
    int currentRepeats = 0;
    bool fixingRotation = false;
    bool acceptHelp = false;
    engine::Ref<CharacterMovementSimple> helperCharacter;
    bool fixedTransform = false;
    engine::Vector3 kinematicPos, kinematicRot;
    int collisionsWithObstacles = 0;

    // Called before the first frame: locator, parts, first animation, blinking, wheels, clips.
    void Start() override;
    // Every frame: a forward roll slows; a tilt past 45 degrees is put right.
    void Update() override;
    // After the frame's updates: a pushed wheelchair keeps its place across and its heading.
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    // The pushing animation's event "AddImpulse".
    void OnMessage(const std::string& name, const std::any& arg) override;

    void SetIdle();
    // One self-push (its pushing animation's event).
    void AddImpulse();
    void SetKinematic(CharacterMovementSimple* helper);
    void SetMovibleByPhysics();
    engine::Routine BlinkEyes();
    engine::Routine Tired();
    engine::Routine Balance();
    engine::Routine FixRotation();

private:
    void Pushed(bool stopHelper);
};

}  // namespace vandoria
