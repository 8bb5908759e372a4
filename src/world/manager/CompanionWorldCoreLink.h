#pragma once
// On the world companion: answers the world's questions through the companion's world core
// (its object, agent and input).
#include "engine/scene/Component.h"

#include "world/manager/WorldCompanion.h"

namespace vandoria {

class CompanionWorldCoreLink : public engine::Behaviour, public WorldCompanion {
public:
    engine::GameObject* companionObject() const override;
    void AddNavMeshAgent() override;
    bool AgentEnabled() const override;
    void SetAgentDestination(const engine::Vector3& point, engine::GameObject* receiver, float delay) override;
    void DisableAgent() override;
    void EnableAgent() override;
    // The child's taps no longer move the companion.
    void DisableInput() override;
};

}  // namespace vandoria
