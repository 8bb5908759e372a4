/*
 * Gives the tiles static access to the companion, hints, analytics and messaging, so a tile needs
 * no null checks of its own. Each call looks up the singleton and the part it needs, then forwards
 * the request or does nothing if either is missing. Nothing is stored between calls. A failed
 * request is not reported either, so a tile waiting for a reply message gets no sign that its walk
 * or tween was dropped.
 */
#include "world/effectors/RideZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "companion/hints/HintSystemManager.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldTweens.h"
#include "core/data/DataManager.h"

namespace vandoria::RideZone {

CompanionWorldCore* Companion() { return CompanionWorldCore::instance; }

bool CompanionIn(const engine::Vector3& center, float radius) {
    // The companion's colliders stay within its reach of its position: a zone farther away
    // cannot hold it, and the physics query (which syncs the world first) is skipped.
    constexpr float kReach = 2.0f;
    // With radius 0.6 the limit is 2.6: a companion 2.7 away returns false here, one at exactly
    // 2.6 still goes to the physics query. Without a companion instance the shortcut is skipped
    // and the tag test alone decides.
    if (CompanionWorldCore* c = Companion();
        c && engine::Vector3::Distance(c->transform()->position(), center) > radius + kReach)
        return false;
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, radius))
        if (c && c->gameObject()->tag == COMPANION_TAG) return true;
    return false;
}

void Report(const std::string& label) {
    if (DataManager::instance) DataManager::instance->LogEvent("child", "tile_used", label, 1);
}

void Hints(bool on) {
    if (HintSystemManager::instance) HintSystemManager::instance->Enable(on);
}

void HideHints() {
    if (HintSystemManager::instance) HintSystemManager::instance->HideAll();
}

bool HintsShown() { return !HintSystemManager::instance || HintSystemManager::instance->show; }

void Send(engine::GameObject* target, const std::string& message) {
    if (target) target->SendMessage(message);
}

void Walk(const engine::Vector3& point, engine::GameObject* receiver) {
    if (auto* c = Companion(); c && c->m_companionWorldAgent)
        c->m_companionWorldAgent->SetAgentDestination(point, receiver, 0.0f);
}

void AgentOff() {
    if (auto* c = Companion(); c && c->m_companionWorldAgent) c->m_companionWorldAgent->DisableAgent();
}

void AgentOn() {
    if (auto* c = Companion(); c && c->m_companionWorldAgent) c->m_companionWorldAgent->EnableAgent();
}

bool Walking() {
    auto* c = Companion();
    // False covers three cases the caller cannot tell apart: no companion, no agent part, or an
    // agent that is switched off.
    return c && c->m_companionWorldAgent && c->m_companionWorldAgent->AgentEnabled();
}

void Animate(const std::string& name, bool clearStates) {
    if (auto* c = Companion(); c && c->m_companionWorldAnimation)
        c->m_companionWorldAnimation->Animate(name, clearStates);
}

void PlayAudio(const std::string& name) {
    if (auto* c = Companion(); c && c->m_companionWorldAudio) c->m_companionWorldAudio->PlayCompanionAudio(name);
}

void Arc(const engine::Vector3& target, float speed, engine::GameObject* receiver) {
    if (auto* c = Companion(); c && c->m_companionWorldTweens)
        c->m_companionWorldTweens->Parabola(target, speed, receiver);
}

void MoveTo(const engine::Vector3& target, const std::string& animation, engine::GameObject* receiver,
            bool enableAgentOnComplete) {
    if (auto* c = Companion(); c && c->m_companionWorldTweens)
        c->m_companionWorldTweens->MoveTo(target, animation, receiver, enableAgentOnComplete);
}

void LevitateTo(const engine::Vector3& target) {
    if (auto* c = Companion(); c && c->m_companionWorldTweens) c->m_companionWorldTweens->LevitateTo(target);
}

void Seat(engine::Transform* parent, const engine::Vector3& localPosition, const engine::Quaternion& localRotation) {
    if (auto* c = Companion()) c->SetParentOptions(parent, localPosition, localRotation);
}

void Release() {
    // Counterpart of Seat: TileBalance calls it before turning the agent back on, TileBoat before
    // walking the companion ashore.
    if (auto* c = Companion()) c->ReleaseParent();
}

}  // namespace vandoria::RideZone
