/*
 * Walks the companion over the navigation mesh and tells the object that sent it there when it has
 * arrived. SetAgentDestination only stores a target and its receiver; FixedUpdate later hands the
 * target to the agent, picks walk or idle from the agent's progress and sends "Done" once nothing
 * is left to walk. MoveAgent skips that queue and steers the agent directly. Animations go through
 * the sibling components held by CompanionWorldCore. Code that places the companion by hand
 * switches the agent off first and on again afterwards.
 */
#include "companion/world/CompanionWorldAgent.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/CompanionBehavior.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldAgent);

using engine::Debug;

CompanionWorldCore* CompanionWorldAgent::core() const { return GetComponent<CompanionWorldCore>(); }

void CompanionWorldAgent::Animate(const std::string& name, float speed) {
    CompanionWorldCore* c = core();
    if (!c) return;
    // The speed goes to the behaviour and the name to the animation component; either one may be
    // missing without stopping the other.
    if (c->m_companionBehavior) c->m_companionBehavior->SetAnimationSpeed(speed);
    if (c->m_companionWorldAnimation) c->m_companionWorldAnimation->AnimateHandler(name);
}

void CompanionWorldAgent::AddNavMeshAgent() {
    if (auto* existing = GetComponent<engine::NavMeshAgent>()) {
        Debug::Log("<world><ai> - AddNavMeshAgent() - ALREADY HAS");
        m_agent = existing;
        return;
    }
    auto* agent = gameObject()->AddComponent<engine::NavMeshAgent>();
    agent->speed = AGENT_SPEED;
    agent->angularSpeed = AGENT_ANGULAR_SPEED;
    agent->acceleration = AGENT_ACCELERATION;
    agent->radius = AGENT_RADIUS;
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
    agent->autoBraking = false;
    m_agent = agent;
    // SetAgentSpeed, SetAgentAcceleration and NormalizeAgent all work from these two values, so
    // they are read after the tuning above is applied.
    agentInitialSpeed = agent->speed;
    agentInitialAcceleration = agent->acceleration;
    Debug::Log("<world><ai> - AddNavMeshAgent() - DONE");
}

void CompanionWorldAgent::FixedUpdate() {
    if (!m_agent) {
        AddNavMeshAgent();
        return;
    }
    engine::NavMeshAgent* agent = m_agent.get();
    // While the agent is off or away from the mesh, no arrival is reported and a stored
    // destination keeps waiting.
    if (!agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
    if (agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance) {
        // The animation rate follows the wanted speed: at 3.5 units a second the walk is played at
        // rate 7.
        Animate("walk", 2.0f * agent->desiredVelocity().magnitude());
    } else {
        Animate("idle", 1.0f);
        // A destination still waiting to start has not been reached yet.
        if (!destinationWaiting()) {
            ignoreUserInput = false;
            if (callbackObject) {
                engine::GameObject* receiver = callbackObject.get();
                // Cleared before the message, so a receiver that answers "Done" by asking for
                // another walk does not have its new callback wiped.
                callbackObject.reset();
                receiver->SendMessage("Done");
            }
        }
    }
    if (startNewPath && agent->isOnNavMesh()) {
        startNewPath = false;
        agent->SetDestination(myAgentDestination);
    }
}

void CompanionWorldAgent::SetAgentDestination(const engine::Vector3& point, engine::GameObject* callback, float delay) {
    if (!m_agent) AddNavMeshAgent();
    if (!m_agent->enabled()) m_agent->SetEnabled(true);
    // If the agent still cannot run, the request is dropped before anything is stored, and an
    // earlier receiver goes on waiting.
    if (!m_agent->isActiveAndEnabled()) return;
    // The later request wins; the tile it replaces hears so and may re-arm.
    engine::GameObject* replaced = callbackObject.get();
    callbackObject = callback;
    if (replaced && replaced != callback) replaced->SendMessage("DestinationReplaced");
    ignoreUserInput = true;
    myAgentDestination = point;
    if (delayPending_) {
        // An old timer left running would start the new destination too early: with a 2 second
        // delay replaced after 1 second by another of 2, the walk would begin at second 2 instead
        // of 3.
        StopCoroutine(delayed_);
        delayPending_ = false;
    }
    if (delay > 0.0f) {
        delayPending_ = true;
        delayed_ = Invoke([this] { SetAgentDestinationDelayed(); }, delay);
    } else {
        startNewPath = true;
    }
}

void CompanionWorldAgent::SetAgentDestinationDelayed() {
    delayPending_ = false;
    startNewPath = true;
}

void CompanionWorldAgent::MoveAgent(const engine::Vector3& point) {
    if (!AgentActive() || !m_agent->isOnNavMesh()) return;
    // Lifts the halt that StopAgent sets.
    m_agent->SetIsStopped(false);
    m_agent->SetDestination(point);
    Animate("walk", 2.0f * m_agent->desiredVelocity().magnitude());
}

void CompanionWorldAgent::StopAgent() {
    if (!m_agent) return;
    m_agent->SetDestination(transform()->position());
    m_agent->SetIsStopped(true);
}

void CompanionWorldAgent::DisableAgent() {
    if (!AgentActive()) return;
    m_agent->SetEnabled(false);
    // Idle is set here because FixedUpdate returns early while the agent is off and would leave
    // the walk playing.
    if (CompanionWorldCore* c = core(); c && c->m_companionWorldAnimation)
        c->m_companionWorldAnimation->AnimateHandler("idle");
}

void CompanionWorldAgent::EnableAgent() {
    Debug::Log("<world><ai> - EnableAgent() " + gameObject()->name);
    if (m_agent) m_agent->SetEnabled(true);
}

bool CompanionWorldAgent::AgentEnabled() const { return m_agent && m_agent->enabled(); }

void CompanionWorldAgent::SetAgentSpeed(float multiplier) {
    // Scales the initial speed, not the current one, so calls do not add up: from 3.5, a
    // multiplier of 2 followed by 0.5 gives 1.75.
    if (m_agent) m_agent->speed = agentInitialSpeed * multiplier;
}

void CompanionWorldAgent::SetAgentAcceleration(float multiplier) {
    if (m_agent) m_agent->acceleration = agentInitialAcceleration * multiplier;
}

void CompanionWorldAgent::NormalizeAgent() {
    if (!m_agent) return;
    m_agent->speed = agentInitialSpeed;
    m_agent->acceleration = agentInitialAcceleration;
    m_agent->autoBraking = true;
}

void CompanionWorldAgent::SetPositionCompanion() {
    if (CompanionWorldLinks::world && CompanionWorldLinks::world->debugWorldForced()) return;
    Debug::Log("<world><ai> >> SetPositionCompanion()");
    // The agent must be off while the transform is set by hand, since an enabled one moves the
    // transform itself.
    DisableAgent();
    engine::GameObject* tile = engine::GameObject::FindWithTag(START_TILE_TAG);
    if (!tile) {
        Debug::LogError("<world><ai> - SetPositionCompanion() no start tile \"" + START_TILE_TAG + "\"");
        return;
    }
    // A tile at z 10 puts the companion at 10.6, or at 7.6 while the AR world is active.
    pos = tile->transform()->position() + engine::Vector3(0, 0, START_TILE_OFFSET_Z);
    if (ViewManager::instance && ViewManager::instance->arWorldActive) pos.z -= AR_START_TILE_OFFSET_Z;
    transform()->SetPosition(pos);
    EnableAgent();
}

}  // namespace vandoria
