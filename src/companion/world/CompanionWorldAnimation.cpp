/*
 * Turns animation names into calls on the talking model, limb rotations, parachute and jet pack
 * changes and sounds, and makes an idle companion face the camera. Animate is the entry that may
 * first clear the behaviour's states; AnimateHandler does the actual work and is also called
 * directly by CompanionWorldAgent at its physics steps. Start must run before "stand" or
 * "floating" can use the saved leg rotation and the jet pack. Update works separately from the
 * names and looks only at whether an agent, tween or parent is steering the companion.
 */
#include "companion/world/CompanionWorldAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/CompanionBehavior.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldTweens.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldAnimation);

CompanionWorldCore* CompanionWorldAnimation::core() const { return GetComponent<CompanionWorldCore>(); }

namespace {
// Searches depth first, testing a child before its own descendants, and returns the first match or
// null. The starting transform itself is not tested.
engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    for (engine::Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (engine::Transform* found = FindDeep(c, name)) return found;
    }
    return nullptr;
}
}  // namespace

void CompanionWorldAnimation::Start() {
    CompanionWorldCore* c = core();
    if (c && c->m_avatarBodyParts && c->m_avatarBodyParts->legs)
        initialRotationLeg = c->m_avatarBodyParts->legs->localRotation;
    if (engine::Transform* jet = FindDeep(transform(), JETPACK_NAME)) jetpack_ = jet->gameObject();
}

void CompanionWorldAnimation::Animate(const std::string& name, bool clearStates) {
    CompanionWorldCore* c = core();
    if (clearStates && c && c->m_companionBehavior) {
        // A refusal drops the whole request, so the current animation and the jet pack stay as
        // they are. Without a behaviour there is nothing to ask and the name is played anyway.
        if (!c->m_companionBehavior->ClearStates()) return;
        if (c->m_companionBehavior->animator) c->m_companionBehavior->animator->StopPlayback();
    }
    AnimateHandler(name);
}

void CompanionWorldAnimation::AnimateHandler(const std::string& name) {
    CompanionWorldCore* c = core();
    if (!c) return;
    CompanionBehavior* b = c->m_companionBehavior.get();
    AvatarBodyParts* body = c->m_avatarBodyParts.get();
    engine::Transform* legs = body ? body->legs.get() : nullptr;
    engine::Transform* arms = body ? body->arms.get() : nullptr;
    engine::Transform* parachute = c->parachuteModel.get();
    // The agent repeats "walk" or "idle" at its physics steps, so the object is switched only when
    // its state has to change.
    if (jetpack_ && jetpack_->activeSelf() != (name == "floating")) jetpack_->SetActive(name == "floating");
    auto audio = [c](const std::string& clip) {
        if (c->m_companionWorldAudio) c->m_companionWorldAudio->PlayCompanionAudio(clip);
    };
    if (name == "walk") {
        if (b) b->Walk();
    } else if (name == "run") {
        if (b) b->Run();
    } else if (name == "salute") {
        if (b) b->SayHello();
    } else if (name == "celebrate") {
        if (b) b->Celebrate();
    } else if (name == "floating") {
        if (b) b->Floating();
    } else if (name == "spiral") {
        if (b) b->AnimateTransform();
    } else if (name == "sit") {
        // The four limb poses only rotate a transform and leave the behaviour's current animation
        // alone, so a pose lasts until its counterpart is named.
        if (legs) legs->localRotation = engine::Quaternion::Euler(SIT_LEGS_DEGREES, 0, 0);
    } else if (name == "stand") {
        if (legs) legs->localRotation = initialRotationLeg;
    } else if (name == "row") {
        if (arms) arms->localRotation = engine::Quaternion::Euler(ROW_ARMS_DEGREES, 0, 0);
    } else if (name == "unrow") {
        if (arms) arms->localRotation = engine::Quaternion::Euler(0, 0, 0);
    } else if (name == "parachute_on") {
        // A closing still under way would go on shrinking the canopy that is being opened again.
        if (closing_) StopCoroutine(closing_);
        if (parachute) {
            // Closing ends at scale zero, so the full size has to be restored before the canopy is
            // shown.
            parachute->localScale = engine::Vector3::one();
            parachute->gameObject()->SetActive(true);
        }
        if (b) b->Parachute(true);
        audio("effect_weee");
    } else if (name == "parachute_off") {
        if (b) b->Parachute(false);
        if (parachute) {
            if (closing_) StopCoroutine(closing_);
            closing_ = StartCoroutine(CloseParachute());
        }
        audio("effect_parachute_close");
    } else if (b) {
        b->SetIdle();
    }
}

void CompanionWorldAnimation::Update() {
    CompanionWorldCore* c = core();
    engine::Transform* t = transform();
    // Only while nothing else steers it: its own agent on and still, no tween, on no ride.
    const CompanionWorldAgent* agent = c ? c->m_companionWorldAgent.get() : nullptr;
    const engine::NavMeshAgent* nav = agent ? agent->GetAgent() : nullptr;
    // Moving, not merely holding a path: the agent may keep one where it stopped short of it.
    const bool walking = nav && nav->velocity().sqrMagnitude() > MOVING_SPEED * MOVING_SPEED;
    // The test of nav comes first because a non-null nav proves that agent and c are non-null too,
    // and the later terms use both.
    const bool free = nav && nav->isActiveAndEnabled() && !walking && !agent->destinationWaiting() && !t->parent() &&
                      (!c->m_companionWorldTweens ||
                       c->m_companionWorldTweens->activeTween == CompanionWorldTweens::TWEEN::NONE);
    engine::Camera* camera = free ? c->GetCamera() : nullptr;
    if (!camera) {
        // Any interruption restarts the wait, so the companion must be free for the full delay
        // again before it turns.
        idleTime_ = 0.0f;
        return;
    }
    idleTime_ += engine::Time::deltaTime();
    if (idleTime_ < IDLE_FACE_DELAY) return;
    engine::Vector3 toCamera = camera->transform()->position() - t->position();
    // Dropping the height keeps the companion upright: only its heading follows the camera.
    toCamera.y = 0.0f;
    // With the camera straight above or below, no heading is left to turn to.
    if (toCamera.sqrMagnitude() < 1e-6f) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(toCamera);
    // The step is limited by frame time: at 240 degrees a second a frame of 0.02 seconds turns at
    // most 4.8 degrees, and a half turn takes 0.75 seconds.
    t->SetRotation(engine::Quaternion::RotateTowards(t->rotation(), facing,
                                                     IDLE_FACE_DEGREES_PER_SECOND * engine::Time::deltaTime()));
}

engine::Routine CompanionWorldAnimation::CloseParachute() {
    CompanionWorldCore* c = core();
    // Shrinks from the scale found at the start, so a canopy that is not at full size does not
    // jump.
    const engine::Vector3 from = c->parachuteModel->localScale;
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::Wait::Frame();
        // The model may be destroyed between frames, so it is tested again after each wait.
        if (!c->parachuteModel) co_return;
        t = std::min(1.0f, t + engine::Time::deltaTime() / PARACHUTE_CLOSE_SECONDS);
        // Fast at first, then slowing: halfway, at 0.75 seconds, the sine is about 0.71 and some
        // 29 percent of the starting scale is left.
        const float eased = std::sin(t * std::numbers::pi_v<float> / 2.0f);  // ease-out sine
        c->parachuteModel->localScale = from * (1.0f - eased);
    }
}

}  // namespace vandoria
