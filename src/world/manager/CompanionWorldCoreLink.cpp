/*
 * Forwards the world's requests about the companion to the companion's world core, looked up
 * through its static instance on each call, so nothing is cached here. Agent() yields null when
 * the core or its agent is missing; a movement request is then dropped and the enabled question
 * answers false.
 */
#include "world/manager/CompanionWorldCoreLink.h"

#include "engine/scene/ObjectCopy.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldCoreLink);

namespace {
CompanionWorldAgent* Agent() {
    return CompanionWorldCore::instance ? CompanionWorldCore::instance->m_companionWorldAgent.get() : nullptr;
}
}  // namespace

// Without a core, the object carrying this component stands in as the companion.
engine::GameObject* CompanionWorldCoreLink::companionObject() const {
    return CompanionWorldCore::instance ? CompanionWorldCore::instance->gameObject() : gameObject();
}

void CompanionWorldCoreLink::AddNavMeshAgent() {
    if (auto* a = Agent()) a->AddNavMeshAgent();
}

bool CompanionWorldCoreLink::AgentEnabled() const {
    const CompanionWorldAgent* a = Agent();
    return a && a->AgentEnabled();
}

// With no agent nothing is forwarded, so `receiver` gets no "Done" from this call.
void CompanionWorldCoreLink::SetAgentDestination(const engine::Vector3& point, engine::GameObject* receiver,
                                                 float delay) {
    if (auto* a = Agent()) a->SetAgentDestination(point, receiver, delay);
}

void CompanionWorldCoreLink::DisableAgent() {
    if (auto* a = Agent()) a->DisableAgent();
}

void CompanionWorldCoreLink::EnableAgent() {
    if (auto* a = Agent()) a->EnableAgent();
}

void CompanionWorldCoreLink::DisableInput() {
    if (CompanionWorldCore::instance && CompanionWorldCore::instance->m_companionWorldInput)
        CompanionWorldCore::instance->m_companionWorldInput->DisableInput();
}

}  // namespace vandoria
