#pragma once
// What the world asks of the companion in the world scene: its object, its walking agent
// and its input. The companion's world core answers (through an adapter on its object);
// Current() is null when the scene has no companion, and callers then do nothing.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class WorldCompanion {
public:
    virtual ~WorldCompanion() = default;
    virtual engine::GameObject* companionObject() const = 0;
    // Gives the companion its navigation agent once the meshes exist.
    virtual void AddNavMeshAgent() = 0;
    virtual bool AgentEnabled() const = 0;
    // Walks to `point`; "Done" goes to `receiver` on arrival (after `delay` seconds when > 0).
    virtual void SetAgentDestination(const engine::Vector3& point, engine::GameObject* receiver, float delay) = 0;
    virtual void DisableAgent() = 0;
    virtual void EnableAgent() = 0;
    // The child's taps no longer move the companion.
    virtual void DisableInput() = 0;

    static WorldCompanion* Current() { return engine::FindObjectOfType<WorldCompanion>(); }
};

}  // namespace vandoria
