/*
 * Runs the citizen's wheelchair in two phases. Alone, the animation's "AddImpulse" event pushes
 * the body, with pauses when he tires, while Update slows the roll and rights a tipped chair.
 * SetIdle ends the pushing, and SetKinematic then fixes the chair to a helper: LateUpdate holds
 * its local place, its wheels turn by the helper's speed, and obstacles stop the helper.
 * SetMovibleByPhysics gives the body back to physics for his leaving.
 */
#include "games/social/K6_LIE_RRH/CompanionOnWheelchair.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/GameShortcuts.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/ABManager.h"
#include "util/behaviours/RotationByVelocity.h"

namespace vandoria {

ENGINE_COPYABLE(HelperSpeedSource);
ENGINE_COPYABLE(CompanionOnWheelchair);

using engine::Vector3;

// Lets the wheels read a helper's speed while their own body is kinematic. Without a mover it
// reports standing still.
float HelperSpeedSource::currentSpeed() const { return mover ? mover->GetCurrentSpeed() : 0.0f; }
bool HelperSpeedSource::move() const { return mover && mover->isMoving(); }

namespace {

// A local angle as 0 to 360 degrees.
float Degrees360(float a) {
    // fmod keeps the sign, so -60 stays -60 and is then raised to 300.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Works on angles from 0 to 360, where 300 means 60 degrees back and is tipped, while 330 is
// upright. The bounds are open: exactly 0, 45, 180 or 315 is neither tipped nor upright.
bool Tipped(float x) { return (x > 45.0f && x < 180.0f) || (x > 180.0f && x < 315.0f); }
bool Upright(float x) { return (x > 0.0f && x < 45.0f) || (x > 315.0f && x < 360.0f); }

}  // namespace

void CompanionOnWheelchair::Start() {
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    rb = GetComponent<engine::Rigidbody>();
    t = transform();
    // An animator assigned beforehand is kept.
    if (!animatr) animatr = GetComponentInChildren<engine::Animator>();
    col = GetComponent<engine::CapsuleCollider>();
    audioSrc = GetComponent<engine::AudioSource>();
    if (!audioSrc) audioSrc = gameObject()->AddComponent<engine::AudioSource>();
    switch (initialAnimation) {
        case CompanionOnWheelchairAnimations::Frustrated:
            if (animatr) animatr->SetBool("frustrated", true), animatr->SetBool("moving", false);
            break;
        case CompanionOnWheelchairAnimations::Moving:
            if (animatr) animatr->SetBool("frustrated", false), animatr->SetBool("moving", true);
            break;
        case CompanionOnWheelchairAnimations::Idle: SetIdle(); break;
    }
    StartCoroutine(BlinkEyes());
    wheels.clear();
    // The list is filled here, so SetKinematic has no wheels to drive if it runs before Start.
    for (RotationByVelocity* w : GetComponentsInChildren<RotationByVelocity>(true)) wheels.emplace_back(w);
    for (size_t i = 0; i < COLLISION_CLIPS.size(); ++i)
        collisionClips[i] = vfs.Get<engine::AudioClip>(COLLISION_CLIPS[i]);
    audioSrc->playOnAwake = false;
    audioSrc->loop = false;
    audioSrc->volume = 0.6f;
}

void CompanionOnWheelchair::SetIdle() {
    // Nothing in this class lowers acceptHelp again, so from here on AddImpulse does nothing, even
    // if the animation still sends its event.
    acceptHelp = true;
    if (animatr) {
        animatr->SetBool("frustrated", false);
        animatr->SetBool("moving", false);
    }
}

engine::Routine CompanionOnWheelchair::BlinkEyes() {
    for (;;) {
        co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(2, 5)));
        if (animatr) animatr->SetTrigger("blink_eyes");
    }
}

void CompanionOnWheelchair::AddImpulse() {
    if (acceptHelp || !isActiveAndEnabled()) return;
    currentRepeats += 1;
    // With impulseRepeats at 3, three events push and the fourth starts a rest instead, resets the
    // count and draws a new limit.
    if (currentRepeats > impulseRepeats) {
        currentRepeats = 0;
        impulseRepeats = engine::Random::Range(3, 8);
        StartCoroutine(Tired());
        return;
    }
    if (rb) rb->AddForce(wheelchairImpulse);
    StartCoroutine(Balance());
}

void CompanionOnWheelchair::OnMessage(const std::string& name, const std::any&) {
    if (name == "AddImpulse") AddImpulse();
}

engine::Routine CompanionOnWheelchair::Tired() {
    if (animatr) animatr->SetBool("moving", false), animatr->SetBool("frustrated", true);
    co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(5, 10)));
    if (animatr) animatr->SetBool("moving", true);
}

// The torque follows the push by 0.15 s, so the chair rocks after it has started to roll.
engine::Routine CompanionOnWheelchair::Balance() {
    co_await engine::Wait::Seconds(0.15f);
    if (rb) rb->AddTorque(balanceOnImpulse);
}

void CompanionOnWheelchair::Update() {
    if (rb && !rb->isKinematic && rb->velocity().z > 0.0f) {
        // A frame of 0.02 s gives k = 0.01, so the whole velocity loses 1% per frame. This applies
        // only while it rolls towards +z and isn't kinematic.
        const float k = std::clamp(engine::Time::deltaTime() * 0.5f, 0.0f, 1.0f);
        rb->SetVelocity(Vector3::Lerp(rb->velocity(), Vector3::zero(), k));
    }
    // The flag keeps a new coroutine from starting each frame while one is already righting the
    // chair.
    if (!fixingRotation && Tipped(Degrees360(transform()->localEulerAngles().x))) StartCoroutine(FixRotation());
}

// Eases all three local angles towards zero, the heading included, for about a second at most. It
// stops as soon as the pitch is within 45 degrees, so some tilt can remain.
engine::Routine CompanionOnWheelchair::FixRotation() {
    fixingRotation = true;
    engine::Debug::Log("Fixing rotation coroutine invoked");
    float time = 0.0f;
    while (time < 1.0f) {
        if (Upright(Degrees360(transform()->localEulerAngles().x))) break;
        time += engine::Time::deltaTime();
        const Vector3 e = transform()->localEulerAngles();
        transform()->localRotation =
            engine::Quaternion::Euler(Vector3::Lerp(e, Vector3::zero(), std::clamp(time, 0.0f, 1.0f)));
        engine::Debug::Log("Fixing rotation");
        co_await engine::Wait::Frame();
    }
    fixingRotation = false;
}

void CompanionOnWheelchair::Pushed(bool stopHelper) {
    if (helperCharacter && stopHelper) helperCharacter->StopMovement(true);
}

void CompanionOnWheelchair::OnCollisionEnter(const engine::Collision& c) {
    if (!c.gameObject || c.gameObject->tag != "OBSTACLE") return;
    engine::Debug::Log("WHEELCHAIR COLLIDED WITH OBSTACLE");
    if (helperCharacter) {
        Pushed(true);
        if (rb) rb->isKinematic = true;
    }
    // Read before the count goes up: counting from 0 with a limit of 3, four hits pass silently
    // and the fifth complains and restarts the count.
    const bool complain = collisionsWithObstacles > COMPLAINT_EVERY;
    collisionsWithObstacles += 1;
    if (!complain) return;
    collisionsWithObstacles = 0;
    if (audioSrc && !audioSrc->isPlaying()) {
        const auto& clip = collisionClips[static_cast<size_t>(engine::Random::Range(0, 2))];
        if (clip) {
            audioSrc->clip = clip;
            audioSrc->Play();
        }
    }
}

void CompanionOnWheelchair::OnCollisionStay(const engine::Collision& c) {
    if (!c.gameObject || c.gameObject->tag != "OBSTACLE") return;
    engine::Debug::Log("WHEELCHAIR STAY IN OBSTACLE");
    // Repeated during the contact, so a helper who sets off again into the obstacle is stopped
    // again.
    Pushed(helperCharacter.get() != nullptr);
}

void CompanionOnWheelchair::OnCollisionExit(const engine::Collision& c) {
    if (!c.gameObject || c.gameObject->tag != "OBSTACLE") return;
    engine::Debug::Log("WHEELCHAIR EXITS OF OBSTACLE");
    // A chair fixed to a helper must stay kinematic after the contact ends.
    if (rb && !fixedTransform) rb->isKinematic = false;
}

// Call it once the chair is the helper's child, since the local pose stored here is what
// LateUpdate holds on to. With a null helper the chair is still fixed in place, but the wheels and
// "Protection" are left alone.
void CompanionOnWheelchair::SetKinematic(CharacterMovementSimple* helper) {
    fixedTransform = true;
    if (rb) {
        rb->mass = 100.0f;
        rb->drag = 1.0f;
        rb->angularDrag = 100.0f;
        // Our physics would move a body riding on its helper by itself: it rides kinematic.
        rb->SetVelocity(Vector3::zero());
        rb->isKinematic = true;
        rb->constraints = engine::RigidbodyConstraints::FreezePositionX |
                          engine::RigidbodyConstraints::FreezePositionZ |
                          engine::RigidbodyConstraints::FreezeRotationY | engine::RigidbodyConstraints::FreezeRotationZ;
    }
    kinematicPos = transform()->localPosition;
    kinematicRot = transform()->localEulerAngles();
    helperCharacter = helper;
    if (protection && helper) protection->SetParent(helper->transform(), true);
    if (!helper) return;
    // Reused if the helper already has one, so repeated calls don't pile up components.
    auto* speed = helper->GetComponent<HelperSpeedSource>();
    if (!speed) speed = helper->gameObject()->AddComponent<HelperSpeedSource>();
    speed->mover = helper;
    for (const auto& w : wheels)
        if (w) w->SetToManualVelocity(speed);
}

void CompanionOnWheelchair::LateUpdate() {
    if (!fixedTransform) return;
    const Vector3 p = transform()->localPosition;
    // Height and pitch are left free, so the chair can follow slopes, while x, z and heading
    // return to the stored values and roll goes to zero.
    transform()->localPosition = Vector3(kinematicPos.x, p.y, kinematicPos.z);
    transform()->localRotation =
        engine::Quaternion::Euler(Vector3(transform()->localEulerAngles().x, kinematicRot.y, 0.0f));
}

void CompanionOnWheelchair::SetMovibleByPhysics() {
    if (rb) {
        rb->isKinematic = false;
        // The assignment replaces the old set, so the position locks and the lock on turning about
        // y are lifted and he can drive off, still upright.
        rb->constraints = engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    }
    helperCharacter = nullptr;
    if (animatr) animatr->SetBool("moving", true);
    if (col) col->SetEnabled(true);
}

}  // namespace vandoria
