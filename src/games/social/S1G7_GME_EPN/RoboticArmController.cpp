/*
 * Runs the claw from a slider and a button. Setup finds the machine's parts by name and connects
 * the events; Update slides the arm sideways and closes the fingers. A press starts a chain of
 * coroutines: down, grab on contact, up, then to the front, drop and back for a matching toy, or a
 * drop at the top for a wrong one. The stages share flags such as moveToGetToy, closeFingers and
 * toyThrownOut, and robotMovement holds the current arm move, so a new move replaces the old one.
 */
#include "games/social/S1G7_GME_EPN/RoboticArmController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/GameShortcuts.h"
#include "games/social/S1G7_GME_EPN/EmotionShape3D.h"
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPN.h"
#include "util/motion/EyeLookSimple.h"
#include "util/scene/SceneUtils.h"
#include "util/scene/Tags.h"

namespace vandoria {

ENGINE_COPYABLE(RoboticArmController);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

float Dt() { return engine::Time::deltaTime(); }

// An angle in degrees taken to [0, 360).
float Wrap360(float a) {
    // fmod keeps the sign of its input, so negatives need a full turn added: -30 becomes 330, and
    // 370 becomes 10.
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void RoboticArmController::Start() { StartCoroutine(Setup()); }

// The button's enabled state doubles as the busy flag: while it is off, SliderChanged ignores the
// slider too.
bool RoboticArmController::Idle() const { return actionButton && actionButton->enabled(); }

void RoboticArmController::SetButtonEnabled(bool on) {
    if (actionButton) actionButton->SetEnabled(on);
}

// The newest entry is the one GrabToy takes. An empty list gives null, as does an entry whose
// object is gone.
engine::GameObject* RoboticArmController::LastCollided() const {
    return collidedToys.empty() ? nullptr : collidedToys.back().get();
}

Vector3 RoboticArmController::Carriage() const { return roboticArm ? roboticArm->position() : Vector3::zero(); }

void RoboticArmController::SetCarriage(const Vector3& p) {
    if (roboticArm) roboticArm->SetPosition(p);
}

engine::Routine RoboticArmController::Setup() {
    co_await Wait::Seconds(1.0f);
    if (game) world = game->world;
    if (!world) {
        engine::Debug::LogError("<claw> no world to find the arm in");
        co_return;
    }
    auto find = [this](const std::string& name) { return SceneUtils::Find2(world.get(), name); };
    roboticArm = find("ROBOT");
    if (engine::Transform* zone = find("CollisionDetector")) {
        collisionDetectorCollider = zone->GetComponent<engine::BoxCollider>();
        actionOnTrigger = zone->GetComponent<ActionOnTrigger>();
    }
    // Three colliders per finger share one flat array: "Finger 2 Helper Collider 3" has f = 1 and
    // h = 2 and lands at index 5. Those not found leave their slot empty.
    for (int f = 0; f < 3; ++f)
        for (int h = 0; h < 3; ++h)
            if (engine::Transform* c = find("Finger " + std::to_string(f + 1) + " Helper Collider " + std::to_string(h + 1)))
                fingersColliders[static_cast<size_t>(f * 3 + h)] = c->GetComponent<engine::BoxCollider>();
    // Opens the gate in ActivateFingersColliders, which does nothing before this. It has to be set
    // ahead of the call further down.
    fingersCollidersFound = true;
    fingersCenter = find("Fingers Center");
    for (int f = 0; f < 3; ++f)
        if (engine::Transform* t = find("hand_finger_" + std::to_string(f + 1)))
            fingers[static_cast<size_t>(f)] = t->GetComponent<engine::Rigidbody>();
    positiveDroppingTopPosition = find("LEFT TOP POSITION");
    negativeDroppingTopPosition = find("RIGHT TOP POSITION");
    positiveDroppingSpace = find("Positive Emotions Space");
    negativeDroppingSpace = find("Negative Emotions Space");

    // The callbacks hold this reference instead of a bare `this`, so an event arriving after the
    // controller is gone is ignored.
    engine::Ref<RoboticArmController> self(this);
    if (slider)
        slider->onValueChanged.AddListener([self](float) {
            if (self) self->SliderChanged();
        });
    if (actionButton)
        actionButton->onClick.AddListener([self] {
            if (self) self->GetToyButtonPressed();
        });
    if (actionOnTrigger)
        actionOnTrigger->actionOnTriggerEnter = [self](GameObject* o) {
            if (self) self->CollisionDetected(o);
        };
    ActivateFingersColliders(false);
    SetFingersKinematics(false);
    if (engine::Camera* cam = engine::Camera::main(); cam && roboticArm) {
        // The viewport corner is projected at the arm's own z distance from the camera; its x
        // becomes the limit Update compares with the arm's distance from the middle.
        const float depth = cam->transform()->position().z - roboticArm->position().z;
        absHorizontalMovementLimits = cam->ViewportToWorldPoint(Vector3(0.0f, 0.0f, depth)).x;
    }
    if (game) {
        motorClip1 = game->vfs.Get<engine::AudioClip>("electric_motor_1");
        motorClip2 = game->vfs.Get<engine::AudioClip>("electric_motor_2");
        motorClip3 = game->vfs.Get<engine::AudioClip>("electric_motor_3");
    }
}

void RoboticArmController::SliderChanged() {
    if (!Idle() || !slider) return;
    moveArm = true;
    // The sign alone counts, so 0.2 and 1.0 move the arm at the same speed. A value of exactly 0
    // counts as negative.
    direction = slider->value() > 0.0f ? 1.0f : -1.0f;
    if (!fingersKinematic) SetFingersKinematics(true);
    if (!fingersCollidersActive) ActivateFingersColliders(true);
}

void RoboticArmController::Update() {
    const float dt = Dt();
    if (moveArm && roboticArm) {
        Vector3 p = Carriage();
        const float x = p.x + dt * horizontalSpeed * direction;
        // A step that would cross the limit is dropped, not shortened. With a limit of 5, an arm
        // at 4.98 and a step of 0.05 stays at 4.98.
        if (std::abs(x) <= absHorizontalMovementLimits) {
            p.x = x;
            SetCarriage(p);
        }
        if (audioSrc && !audioSrc->isPlaying()) PlayRobotMotorSound(1, true);
    }
    if (!closeFingers) return;
    for (auto& finger : fingers) {
        engine::Rigidbody* body = finger.get();
        if (!body) continue;
        // The bodies must end up non-kinematic for the torque below to move them. This bypasses
        // SetFingersKinematics, so fingersKinematic doesn't follow the change.
        body->isKinematic = true;
        body->isKinematic = false;
        engine::Transform* t = body->transform();
        const Vector3 e = t->localEulerAngles();
        const float z = Wrap360(e.z);
        // Angles from 0 to 180 get a push about the finger's own z axis, turned into world space.
        // A finger that has gone below zero, say -5 wrapped to 355, is set straight back to 0.
        if (z >= 0.0f && z <= 180.0f)
            body->AddTorque(t->rotation() * Vector3(0.0f, 0.0f, currentFingerForce * dt), engine::ForceMode::Acceleration);
        else
            t->SetLocalEulerAngles(Vector3(e.x, e.y, 0.0f));
        // Only the last shape in keeps falling into the hand; the others wait in the air.
        for (size_t i = 0; i < collidedToys.size(); ++i)
            if (GameObject* toy = collidedToys[i].get())
                if (auto* rb = toy->GetComponent<engine::Rigidbody>()) rb->useGravity = i + 1 == collidedToys.size();
    }
}

void RoboticArmController::ReleaseSlider() {
    // Stops an earlier return first, so two coroutines don't write the slider at once.
    if (returningSliderToInit) StopCoroutine(returningSliderToInit);
    returningSliderToInit = StartCoroutine(ReturnSliderToCenter());
}

engine::Routine RoboticArmController::ReturnSliderToCenter() {
    if (!slider) co_return;
    const float from = slider->value();
    float progress = 0.0f;
    while (true) {
        // The return takes 0.05 seconds. At 0.016 per frame, progress goes 0.32, 0.64, 0.96, 1,
        // and a slider let go at 0.8 passes 0.544, 0.288 and 0.032 before 0.
        progress = std::min(1.0f, progress + Dt() / 0.05f);
        if (slider) slider->SetValue(from * (1.0f - progress));
        // Cleared after SetValue, not before: a change event from that call would reach
        // SliderChanged, which sets moveArm again.
        moveArm = false;
        if (progress >= 1.0f) break;
        co_await Wait::Frame();
    }
    StopRobotMotorSound();
}

void RoboticArmController::GetToyButtonPressed() {
    moveToGetToy = true;
    // movingToy is set by GrabToy and reset nowhere but here; left true, CollisionDetected would
    // record toys without ever grabbing one.
    closeFingers = moveArm = movingToy = false;
    SetButtonEnabled(false);
    if (actionOnTrigger) actionOnTrigger->Reset();
    if (collisionDetectorCollider) collisionDetectorCollider->SetEnabled(true);
    collidedToys.clear();
    grabbedToy = {};
    ActivateFingersColliders(true);
    if (!fingersKinematic) SetFingersKinematics(true);
    SetRobotMovement(MoveRobotToGetToy());
}

// A stage that is itself the current movement may call this to hand over, which stops its own
// coroutine. Such callers therefore have no work left after the call.
void RoboticArmController::SetRobotMovement(engine::Routine routine) {
    if (robotMovement) StopCoroutine(robotMovement);
    robotMovement = StartCoroutine(std::move(routine));
}

engine::Routine RoboticArmController::MoveRobotToGetToy() {
    engine::Debug::Log("Moving Robot to GET TOY");
    Vector3 pos = Carriage();
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    SetEmotionsView(robotFingersCenter.get());
    // The descent ends in one of two ways: GrabToy clears the flag on contact, or the arm reaches
    // bottomLimit and goes back up with nothing held.
    while (moveToGetToy) {
        pos.y -= Dt() * verticalSpeed;
        if (pos.y >= bottomLimit) {
            SetCarriage(pos);
        } else {
            grabbedToy = {};
            moveToGetToy = false;
            StopRobotMotorSound();
            SetRobotMovement(MoveRobotToTop());
            co_return;
        }
        co_await Wait::Frame();
    }
}

void RoboticArmController::CollisionDetected(GameObject* object) {
    if (!object) return;
    engine::Debug::Log("Collision with: " + object->name);
    if (!object->CompareTag(TagName(Tags::DynamicObject))) return;
    for (const auto& seen : collidedToys)
        if (seen.get() == object) {
            // A repeated contact swaps the first and last entries: [A, B, C] becomes [C, B, A]. A
            // is then the toy that keeps its gravity and the one LastCollided returns.
            std::swap(collidedToys.front(), collidedToys.back());
            return;
        }
    collidedToys.emplace_back(object);
    engine::Debug::Log("Collided with a Dynamic Object: " + object->name);
    // Contacts during a grab are still added to the list above, and can change which toy is taken,
    // because GrabToy picks it only after its two-second wait.
    if (grabbingToy.IsRunning() || movingToy) return;
    StopRobotMotorSound();
    grabbingToy = StartCoroutine(GrabToy());
}

engine::Routine RoboticArmController::GrabToy() {
    // Clearing moveToGetToy ends the descent loop at its next check.
    moveArm = moveToGetToy = false;
    movingToy = true;
    closeFingers = true;
    currentFingerForce = fingerForce;
    PlayRobotMotorSound(2, false);
    co_await Wait::Seconds(2.0f);

    // Update goes on closing the fingers with half the force until closeFingers is cleared below.
    currentFingerForce /= 2.0f;
    grabbedToy = engine::Ref<GameObject>(LastCollided());
    if (GameObject* toy = Held()) {
        auto* rb = toy->GetComponent<engine::Rigidbody>();
        if (rb) {
            // Kinematic, the toy follows the positions set here and not the physics, and it stays
            // so until ThrowOutToy. The real mass is saved because it is put back before the arm
            // rises.
            rb->isKinematic = true;
            grabbedMass_ = rb->mass;
            rb->mass = 20000.0f;
        }
        if (fingersCenter) {
            toy->transform()->SetParent(fingersCenter.get(), true);
            const Vector3 from = toy->transform()->position();
            float elapsed = 0.0f;
            while (Held() && fingersCenter) {
                elapsed += Dt();
                const float k = std::min(1.0f, elapsed / 0.25f);
                // Moves from a fixed start to the centre's current position, so it still arrives
                // if the hand moves. After 0.1 seconds k is 0.4.
                Held()->transform()->SetPosition(from + (fingersCenter->position() - from) * k);
                if (k >= 1.0f) break;
                co_await Wait::Frame();
            }
        }
    }
    StopRobotMotorSound();
    co_await Wait::Seconds(0.5f);

    closeFingers = false;
    // Called without testing fingersKinematic, which still reads true although Update freed the
    // bodies. closeFingers must be false first, or Update would free them again.
    SetFingersKinematics(true);
    if (GameObject* toy = Held())
        if (auto* rb = toy->GetComponent<engine::Rigidbody>()) rb->mass = grabbedMass_;
    grabbingToy = {};
    SetRobotMovement(MoveRobotToTop());
}

engine::Routine RoboticArmController::MoveRobotToTop() {
    engine::Debug::Log("Moving Robot to TOP");
    if (GameObject* toy = Held())
        if (auto* shape = toy->GetComponent<EmotionShape3D>(); shape && game)
            Play(game->vfs.Get<engine::AudioClip>(FaceExpressionKey(shape->expression)));
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    // The zone is shut for the rise, so toys touched on the way up don't join the list.
    if (collisionDetectorCollider) collisionDetectorCollider->SetEnabled(false);
    Vector3 pos = Carriage();
    while (true) {
        pos.y += Dt() * verticalSpeed;
        if (pos.y <= topLimit) {
            SetCarriage(pos);
            co_await Wait::Frame();
            continue;
        }
        StopRobotMotorSound();
        GameObject* toy = Held();
        EmotionShape3D* shape = toy ? toy->GetComponent<EmotionShape3D>() : nullptr;
        // A toy with no EmotionShape3D counts as a wrong choice. An empty hand triggers neither
        // callback and just gives the button back.
        if (toy && shape && shape->emotionType == emotionType) {
            SetRobotMovement(MoveRobotToFront());
        } else if (toy) {
            if (wrongSelection) wrongSelection(toy);
            // The release runs on its own while the button is already enabled, so a new press can
            // overlap it.
            StartCoroutine(ThrowOutToy());
            SetButtonEnabled(true);
        } else {
            SetButtonEnabled(true);
        }
        co_return;
    }
}

engine::Routine RoboticArmController::MoveRobotToFront() {
    engine::Debug::Log("Moving Robot to FRONT");
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    Vector3 pos = Carriage();
    while (true) {
        pos.z += Dt() * verticalSpeed;
        if (pos.z > frontLimit) break;
        SetCarriage(pos);
        co_await Wait::Frame();
    }
    StopRobotMotorSound();

    engine::Debug::Log("Moving Robot to EMOTION POSITION");
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    engine::Transform* dropAt =
        (emotionType == EmotionType::POSITIVE ? positiveDroppingTopPosition : negativeDroppingTopPosition).get();
    const Vector3 drop = dropAt ? dropAt->position() : pos;
    pos = Carriage();
    float progress = 0.0f;
    while (progress < 1.0f) {
        const float dx = pos.x - drop.x, dy = pos.y - drop.y;
        if (std::sqrt(dx * dx + dy * dy) > 1.0f && progress == 0.0f) {
            engine::Debug::Log("DISTANCE IS GREATER");
            pos.x = engine::Mathf::MoveTowards(pos.x, drop.x, Dt() * verticalSpeed);
        } else {
            // Once progress leaves 0 the loop stays in this branch. Each step closes a growing
            // share of what remains: at 0.0625 seconds per frame, a gap of 1 shrinks to 0.75,
            // 0.375, 0.09375 and 0.
            engine::Debug::Log("INTERPOLATING REMAINING DISTANCE");
            progress += Dt() * 4.0f;
            pos.x = pos.x + (drop.x - pos.x) * std::min(progress, 1.0f);
        }
        SetCarriage(pos);
        co_await Wait::Frame();
    }
    StopRobotMotorSound();
    engine::Ref<GameObject> toy(Held());
    if (toy && correctSelection) correctSelection(toy.get());
    toyThrownOut = false;
    StartCoroutine(ThrowOutToy());
    // ThrowOutToy ends by moving the toy under the world. Without this wait, that would undo the
    // move into the emotion's space below.
    co_await Wait::Until([this] { return toyThrownOut; });
    engine::Transform* space =
        (emotionType == EmotionType::POSITIVE ? positiveDroppingSpace : negativeDroppingSpace).get();
    if (toy && space) toy->transform()->SetParent(space, true);
    co_await Wait::Seconds(2.0f);
    SetRobotMovement(MoveRobotToBack());
}

engine::Routine RoboticArmController::ThrowOutToy() {
    engine::Debug::Log("OPENING ROBOT FINGERS");
    toyThrownOut = false;
    // The shape held when the release starts is the one let go, whatever the button does
    // meanwhile (a press empties the list and the hold).
    GameObject* taken = Held() ? Held() : LastCollided();
    grabbedToy = engine::Ref<GameObject>(taken);
    const engine::Ref<GameObject> toy(taken);
    if (toy)
        if (auto* rb = toy->GetComponent<engine::Rigidbody>()) {
            // Undoes the hold from GrabToy. Gravity is switched on as well, since Update may have
            // turned it off for this toy.
            rb->isKinematic = false;
            rb->useGravity = true;
        }
    std::array<float, 3> fromZ{};
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i]) {
            float z = Wrap360(fingers[i]->transform()->localEulerAngles().z);
            // Signed angles make the fingers open the short way: 350 becomes -10 and turns 55
            // degrees to reach 45, passing 17.5 halfway.
            fromZ[i] = z > 180.0f ? z - 360.0f : z;
        }
    PlayRobotMotorSound(3, false);
    ActivateFingersColliders(false);
    float progress = 0.0f;
    while (true) {
        progress = std::min(1.0f, progress + Dt() / 0.125f);
        for (size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i]) {
                engine::Transform* t = fingers[i]->transform();
                const Vector3 e = t->localEulerAngles();
                t->SetLocalEulerAngles(Vector3(e.x, e.y, fromZ[i] + (45.0f - fromZ[i]) * progress));
            }
        if (progress >= 1.0f) break;
        co_await Wait::Frame();
    }
    // Takes the toy out of the hand, so it no longer travels with the arm.
    if (toy && world) toy->transform()->SetParent(world.get(), true);
    if (engine::Camera* cam = engine::Camera::main()) SetEmotionsView(cam->transform());
    toyThrownOut = true;
}

engine::Routine RoboticArmController::MoveRobotToBack() {
    engine::Debug::Log("Moving Robot to MIDDLE");
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    Vector3 pos = Carriage();
    float progress = 0.0f;
    while (pos.x != 0.0f) {
        float x = pos.x;
        if (std::abs(x) < 0.5f) {
            progress += Dt() * 4.0f;
            // When progress reaches 1 the factor is 0, so x becomes exactly 0 and the equality
            // tests in this loop can end it.
            x = x * (1.0f - std::min(progress, 1.0f));
        } else {
            x = engine::Mathf::MoveTowards(x, 0.0f, Dt() * verticalSpeed);
        }
        pos.x = x;
        if (x == 0.0f) {
            StopRobotMotorSound();
            break;
        }
        SetCarriage(pos);
        co_await Wait::Frame();
    }

    engine::Debug::Log("Moving Robot to BACK");
    co_await Wait::Seconds(0.125f);
    PlayRobotMotorSound(1, true);
    while (true) {
        pos.z -= Dt() * verticalSpeed;
        if (pos.z < 0.0f) break;
        // x is written as 0 here because the loop above leaves before applying its final step.
        SetCarriage(Vector3(0.0f, pos.y, pos.z));
        co_await Wait::Frame();
    }
    StopRobotMotorSound();
    SetButtonEnabled(true);
}

// Clips 1 and 2 sound until StopRobotMotorSound drops the flag, while clip 3 ends by its own
// length. Another number replays the clip already set.
void RoboticArmController::PlayRobotMotorSound(int clip, bool loop) {
    engine::Debug::Log("Playing Robot Sound");
    if (!audioSrc) return;
    if (clip == 1) audioSrc->clip = motorClip1;
    if (clip == 2) audioSrc->clip = motorClip2;
    if (clip == 3) audioSrc->clip = motorClip3;
    audioSrc->volume = 0.125f;
    audioSrc->Play();
    audioSrc->loop = loop;
    playingRobotMotorSound = true;
    if (clip == 3 && !audioSrc->clip) engine::Debug::LogWarning("<claw> missing clip electric_motor_3, silent");
    // An earlier PlayMotorSound may still be fading, and would turn down the volume of the sound
    // just started.
    if (motorSound) StopCoroutine(motorSound);
    motorSound = StartCoroutine(PlayMotorSound(clip == 3 ? Length(audioSrc->clip) : -1.0f));
}

engine::Routine RoboticArmController::PlayMotorSound(float fixedDelay) {
    if (fixedDelay >= 0.0f) {
        co_await Wait::Seconds(fixedDelay);
        playingRobotMotorSound = false;
    }
    co_await Wait::While([this] { return playingRobotMotorSound; });
    while (audioSrc && audioSrc->volume > 0.0f) {
        // From 0.125 at 8 per second the fade lasts about 0.016 seconds, a single frame at 60
        // frames per second.
        audioSrc->volume -= Dt() * 8.0f;
        co_await Wait::Frame();
    }
    if (audioSrc) audioSrc->Stop();
}

void RoboticArmController::StopRobotMotorSound() {
    engine::Debug::Log("Stopping Robot Sound");
    playingRobotMotorSound = false;
}

void RoboticArmController::SetEmotionsView(engine::Transform* target) {
    // Covers every tagged toy, not just the held one; those without an EyeLookSimple are passed
    // over.
    for (GameObject* o : GameObject::FindGameObjectsWithTag(TagName(Tags::DynamicObject)))
        if (auto* eyes = o->GetComponentInChildren<EyeLookSimple>()) eyes->target = target;
}

void RoboticArmController::SetFingersKinematics(bool status) {
    for (auto& f : fingers)
        if (f) f->isKinematic = status;
    fingersKinematic = status;
}

void RoboticArmController::ActivateFingersColliders(bool status) {
    // Before Setup has looked for the colliders, the call leaves the flag unchanged too, so it
    // doesn't claim a state that was not applied.
    if (!fingersCollidersFound) return;
    for (auto& c : fingersColliders)
        if (c) c->SetEnabled(status);
    fingersCollidersActive = status;
}

}  // namespace vandoria
