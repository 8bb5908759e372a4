/*
 * Moves one citizen by choosing destinations for its navigation agent and triggers for its
 * animator. Awake switches the agent off and Init switches it on, and LateUpdate does nothing
 * until the agent stands on the mesh. From then on a touch comes first, then random wandering, a
 * fixed animation, or trips around the start point. All waits are deadlines compared with the
 * engine clock, so they keep running during a touch.
 */
#include "companion/citizens/AIWorldChar.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/citizens/AINPC.h"
#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

ENGINE_COPYABLE(AIWorldChar);

namespace {

float Now() { return engine::Time::time(); }

// The companion's position, when there is a companion.
bool CompanionPosition(engine::Vector3& at) {
    // The instance is preferred to the search by tag. When neither finds a companion, the output
    // is left as it was.
    if (CompanionWorldCore::instance) {
        at = CompanionWorldCore::instance->transform()->position();
        return true;
    }
    if (engine::GameObject* c = engine::GameObject::FindWithTag(CompanionWorldCore::TAG)) {
        at = c->transform()->position();
        return true;
    }
    return false;
}

}  // namespace

void AIWorldChar::Awake() {
    m_agent = GetComponent<engine::NavMeshAgent>();
    m_animator = GetComponent<engine::Animator>();
    m_audiosource = GetComponent<engine::AudioSource>();
    m_aiNPC = GetComponent<AINPC>();
    if (m_agent) m_agent->SetEnabled(false);
}

void AIWorldChar::Init() {
    // A random citizen already stands where the manager scattered it, so its position must not be
    // overwritten here.
    if (!isRandom) transform()->SetPosition(startPositionInWorld);
    transform()->SetRotation(engine::Quaternion::Euler(0, static_cast<float>(startRotationInWorld), 0));
    if (!m_agent) return;
    m_agent->acceleration = 360.0f;
    m_agent->angularSpeed = 360.0f;
    m_agent->speed = engine::Random::Range(1.0f, 2.0f);
    m_agent->avoidancePriority = AVOIDANCE_PRIORITY;
    m_agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
    m_agent->SetEnabled(true);
}

void AIWorldChar::LateUpdate() {
    if (!m_agent || !m_agent->isActiveAndEnabled() || !m_agent->isOnNavMesh()) return;
    const float now = Now();
    if (touchedByCompanion) {
        engine::Vector3 at;
        if (CompanionPosition(at)) LookAtAxis(at);
        if (touchedByCompanionTime < now) {
            touchedByCompanion = false;
            m_agent->SetIsStopped(false);
        }
        // Leaving here keeps a touched citizen from drawing a new destination or restarting its
        // walk animation.
        return;
    }
    if (isRandom) {
        if (randomTimeDelay < now) {
            GoAway();
            return;
        }
        WalkOrStop();
        // A citizen left without a path draws another point at once instead of standing until its
        // delay runs out.
        if (!m_agent->hasPath()) GoAway();
        return;
    }
    if (!fixedAnimation.empty()) {
        Anim(fixedAnimation);
        return;
    }
    if (randomTimeDelay < now)
        GoNear();
    else
        WalkOrStop();
}

void AIWorldChar::WalkOrStop() { Anim(m_agent->remainingDistance() > m_agent->stoppingDistance ? "walk" : "stop"); }

void AIWorldChar::OnMessage(const std::string& name, const std::any& /*arg*/) {
    if (name == "TouchedByCompanion") TouchedByCompanion();
}

void AIWorldChar::TouchedByCompanion() {
    const float now = Now();
    // A touch at 10 s holds the citizen until just after 12 s, and the next one counts from 20 s.
    // A touch in between changes nothing, so it cannot prolong the stop.
    if (timeBeforeAnotherInteraction > now) return;
    Anim("stop");
    touchedByCompanionTime = now + TOUCHED_SECONDS;
    touchedByCompanion = true;
    if (m_agent && m_agent->isActiveAndEnabled() && m_agent->isOnNavMesh()) m_agent->SetIsStopped(true);
    timeBeforeAnotherInteraction = now + TOUCH_GUARD_SECONDS;
}

void AIWorldChar::SetDestination(const engine::Vector3& to) {
    randomDestination = to;
    if (m_agent && m_agent->isActiveAndEnabled()) m_agent->SetDestination(to);
}

void AIWorldChar::GoAway() {
    // The upper bound is exclusive, so x and z fall in -20 to 19 and y in -3 to 2, in whole units.
    const int a = engine::Random::Range(-20, 20);
    const int b = engine::Random::Range(-3, 3);
    const int c = engine::Random::Range(-20, 20);
    SetDestination(engine::Vector3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)));
    SetRandomTime();
}

void AIWorldChar::GoNear() {
    // The flag starts false, so the first trip goes to a nearby point and the second back to the
    // start. From x = 4 a nearby trip ends at x between 1 and 6.
    if (goBackToRespawnPoint) {
        SetDestination(startPositionInWorld);
    } else {
        engine::Vector3 to = startPositionInWorld;
        to.x += static_cast<float>(engine::Random::Range(-3, 3));
        to.z += static_cast<float>(engine::Random::Range(-3, 3));
        SetDestination(to);
    }
    SetRandomTime();
    goBackToRespawnPoint = !goBackToRespawnPoint;
}

// Gives a deadline 5 to 9 whole seconds ahead.
void AIWorldChar::SetRandomTime() { randomTimeDelay = Now() + 5.0f + static_cast<float>(engine::Random::Range(0, 5)); }

void AIWorldChar::Anim(const std::string& a) {
    if (!m_animator) return;
    const bool moving = a == "walk" || a == "run";
    // The playback rate follows the agent, so faster walkers step faster: speed 1.5 plays at 4.5.
    // Standing animations play at 1.
    m_animator->speed = moving && m_agent ? m_agent->speed * 3.0f : 1.0f;
    m_animator->SetTrigger(a == "idle" ? "stop" : a);
}

void AIWorldChar::LookAtAxis(const engine::Vector3& pos) {
    engine::Vector3 at = pos;
    // Taking the citizen's own height keeps it upright. A target at the same spot gives no
    // direction, so the turn is skipped.
    at.y = transform()->position().y;
    if (engine::Vector3::Distance(at, transform()->position()) < 1e-4f) return;
    transform()->LookAt(at);
}

}  // namespace vandoria
