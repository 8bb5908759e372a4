/*
 * Moves the companion by script while its agent is off. Each starter goes through Begin, stores
 * its origin, target and speed, and sets activeTween, which the late update then advances each
 * frame. Jumps and straight moves end by themselves, stop the tween and send "Done" to their
 * receiver; a levitation goes on until it is stopped or replaced. A delayed coroutine gives the
 * agent back, and a new tween cancels it.
 */
#include "companion/world/CompanionWorldTweens.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "util/math/MathParabola.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldTweens);

CompanionWorldCore* CompanionWorldTweens::core() const { return GetComponent<CompanionWorldCore>(); }

void CompanionWorldTweens::Begin() {
    // A re-enable left over from the previous tween would otherwise switch the agent on in the
    // middle of the new one.
    if (reenable_) StopCoroutine(reenable_);
    reenable_ = {};
    CompanionWorldCore* c = core();
    if (!c) return;
    if (c->m_companionWorldAgent) c->m_companionWorldAgent->DisableAgent();
}

// Speed is divided by the arc height, not by the distance: with height 4 and speed 8 the jump
// takes 0.5 s, however far the target is.
void CompanionWorldTweens::Parabola(const engine::Vector3& target, float speed, engine::GameObject* callback) {
    Begin();
    CompanionWorldCore* c = core();
    if (c) c->LookAtAxis(target);
    parabolaOrigin = transform()->position();
    parabolaTarget = target;
    parabolaCallback = callback;
    parabolaSpeed = speed;
    parabolaDeltaTime = 0.0f;
    activeTween = TWEEN::PARABOLA;
    if (c && c->m_companionWorldAnimation) c->m_companionWorldAnimation->Animate("celebrate", false);
    if (c && c->m_companionWorldAudio) c->m_companionWorldAudio->PlayCompanionAudio("effect_weee");
}

void CompanionWorldTweens::MoveTo(const engine::Vector3& target, const std::string& animation,
                                  engine::GameObject* callback, bool enableAgentOnComplete) {
    Begin();
    CompanionWorldCore* c = core();
    if (c && c->m_companionWorldAnimation) c->m_companionWorldAnimation->Animate(animation, true);
    if (c) c->LookAtAxis(target);
    moveToDeltaTime = 0.0f;
    moveToSpeed = MOVE_TO_SPEED;
    moveToOrigin = transform()->position();
    moveToTarget = target;
    moveToCallback = callback;
    moveToEnableOnComplete = enableAgentOnComplete;
    activeTween = TWEEN::MOVE_TO;
}

void CompanionWorldTweens::LevitateTo(const engine::Vector3& target) {
    Begin();
    CompanionWorldCore* c = core();
    if (c && c->m_companionWorldAnimation) c->m_companionWorldAnimation->Animate("floating", false);
    if (c) c->LookAtAxis(target);
    levitateOnTop = false;
    levitateDeltaTime = 0.0f;
    levitateSpeed = LEVITATE_SPEED;
    levitateOrigin = transform()->position();
    levitateTarget = target;
    activeTween = TWEEN::LEVITATE;
}

void CompanionWorldTweens::LookAtTarget(const engine::Vector3&) {
    if (reenable_) StopCoroutine(reenable_);
    reenable_ = {};
}

// Stopping this way sends no "Done". With enableAgent, a pending re-enable is replaced, so its
// delay starts over; without it, a pending one is left running.
void CompanionWorldTweens::StopAllTweens(bool enableAgent) {
    activeTween = TWEEN::NONE;
    if (enableAgent) {
        if (reenable_) StopCoroutine(reenable_);
        reenable_ = StartCoroutine(EnableAgentLater());
    }
}

engine::Routine CompanionWorldTweens::EnableAgentLater() {
    co_await engine::Wait::Seconds(REENABLE_DELAY);
    // The core is looked up after the wait, so the agent used is the one present at that moment.
    CompanionWorldCore* c = core();
    if (c && c->m_companionWorldAgent) c->m_companionWorldAgent->EnableAgent();
}

void CompanionWorldTweens::SendDone(engine::Ref<engine::GameObject>& receiver) {
    if (engine::GameObject* r = receiver.get()) {
        // The reference is cleared before the message goes out: a receiver that starts a new tween
        // from "Done" may store a new callback here, and a later reset would erase it.
        receiver.reset();
        r->SendMessage("Done");
    }
}

void CompanionWorldTweens::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    switch (activeTween) {
        case TWEEN::PARABOLA: {
            parabolaDeltaTime += dt * parabolaSpeed;
            // A height of zero or less would break the division, so progress then runs as if the
            // height were 1. The arc itself still gets the stored height.
            const float height = parabolaHeigth > 0 ? parabolaHeigth : 1.0f;
            const float u = parabolaDeltaTime / height;
            // The jump lands on its target, however long the last frame was.
            if (u >= 1.0f) {
                t->SetPosition(parabolaTarget);
                // The tween is stopped before "Done" is sent, so a tween started by the receiver
                // is not cancelled by this one's ending.
                StopAllTweens(true);
                SendDone(parabolaCallback);
            } else {
                t->SetPosition(MathParabola::Parabola(parabolaOrigin, parabolaTarget, parabolaHeigth, u));
            }
            break;
        }
        case TWEEN::MOVE_TO: {
            moveToDeltaTime += dt * moveToSpeed;
            // The position is computed from the origin and the whole distance covered so far, not
            // from the last position. A 5 unit move has covered 4.9 after 2.45 s and ends just
            // past that, inside the arrival distance.
            t->SetPosition(engine::Vector3::MoveTowards(moveToOrigin, moveToTarget, moveToDeltaTime));
            if (engine::Vector3::Distance(t->position(), moveToTarget) < ARRIVAL_DISTANCE) {
                StopAllTweens(moveToEnableOnComplete);
                SendDone(moveToCallback);
            }
            break;
        }
        case TWEEN::LEVITATE: {
            levitateDeltaTime += dt * levitateSpeed;
            if (!levitateOnTop) {
                t->SetPosition(engine::Vector3::MoveTowards(levitateOrigin, levitateTarget, levitateDeltaTime));
                if (engine::Vector3::Distance(t->position(), levitateTarget) < ARRIVAL_DISTANCE) {
                    // The counter changes meaning here, from distance risen to phase of the bob,
                    // and restarts at 0 so that the bob begins at the target.
                    levitateDeltaTime = 0.0f;
                    levitateOnTop = true;
                }
            } else {
                const engine::Vector3 top = levitateTarget + engine::Vector3(0, LEVITATE_BOB, 0);
                t->SetPosition(
                    engine::Vector3::Slerp(levitateTarget, top, engine::Mathf::PingPong(levitateDeltaTime, 1.0f)));
            }
            break;
        }
        case TWEEN::NONE: break;
    }
}

}  // namespace vandoria
