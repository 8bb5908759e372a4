#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CompanionWorldCore;

// The companion's walking over the world's navigation meshes: destinations from touches
// and tiles, the walk and idle animations from the agent's progress, and "Done" to the
// tile that waits for the arrival.
class CompanionWorldAgent : public engine::Behaviour {
public:
    enum class AGENT_FLOOR { Land = 0, Water = 1, Lava = 2, Clouds = 3, Boat = 4 };

    static constexpr float AGENT_SPEED = 3.5f;
    static constexpr float AGENT_ANGULAR_SPEED = 720.0f;
    static constexpr float AGENT_ACCELERATION = 40.0f;
    static constexpr float AGENT_RADIUS = 0.1f;
    static constexpr float START_TILE_OFFSET_Z = 0.6f;
    static constexpr float AR_START_TILE_OFFSET_Z = 3.0f;
    static inline const std::string START_TILE_TAG = "LTBPOS";

    engine::Ref<engine::NavMeshAgent> m_agent;
    AGENT_FLOOR agentFloor = AGENT_FLOOR::Land;
    bool ignoreUserInput = false;  // a tile's destination runs until the next arrival
    engine::Ref<engine::GameObject> callbackObject;
    float agentInitialSpeed = 0.0f;
    float agentInitialAcceleration = 0.0f;
    engine::Vector3 myAgentDestination;
    bool startNewPath = false;
    engine::Vector3 pos;  // the last start-tile placement

    // Takes the companion's navigation agent, or adds one with the companion's tuning.
    void AddNavMeshAgent();
    // The physics step: adds the agent, plays walk or idle, reports the arrival, then
    // starts a waiting destination.
    void FixedUpdate() override;

    // Walks to `point`; `callback` gets "Done" at the arrival. A receiver still waiting for
    // an earlier walk gets "DestinationReplaced" instead. With `delay` > 0 the path
    // starts at the first physics step after that many seconds.
    void SetAgentDestination(const engine::Vector3& point, engine::GameObject* callback, float delay);
    void SetAgentDestination(float x, float y, float z, engine::GameObject* callback, float delay) {
        SetAgentDestination({x, y, z}, callback, delay);
    }
    void SetAgentDestinationDelayed();
    // A touch destination: walks there at once, no callback.
    void MoveAgent(const engine::Vector3& point);
    void StopAgent();
    void DisableAgent();
    void EnableAgent();
    bool AgentEnabled() const;
    void SetAgentSpeed(float multiplier);
    void SetAgentAcceleration(float multiplier);
    // Speed and acceleration back to the initial values, automatic braking on.
    void NormalizeAgent();
    engine::NavMeshAgent* GetAgent() const { return m_agent.get(); }
    void SetAgentFloor(AGENT_FLOOR floor) { agentFloor = floor; }
    // Puts the companion on the land's start tile ("LTBPOS").
    void SetPositionCompanion();

    // A destination is stored and its path not started yet.
    bool destinationWaiting() const { return startNewPath || delayPending_; }

private:
    CompanionWorldCore* core() const;
    void Animate(const std::string& name, float speed);
    bool AgentActive() const { return m_agent && m_agent->isActiveAndEnabled(); }

    bool delayPending_ = false;
    engine::Coroutine delayed_;
};

}  // namespace vandoria
