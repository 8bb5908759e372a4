#pragma once
// The movement and animation of one citizen: wandering by its navigation agent, facing the
// companion for 2 s after a touch (at most one touch each 10 s). Its agent stays off until
// the manager calls Init.
#include <any>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"

namespace vandoria {

class AINPC;

class AIWorldChar : public engine::Behaviour {
public:
    static constexpr float TOUCHED_SECONDS = 2.0f;
    static constexpr float TOUCH_GUARD_SECONDS = 10.0f;
    static constexpr int AVOIDANCE_PRIORITY = 10;

    bool isRandom = false;                 // scene
    std::string fixedAnimation;            // scene
    engine::Vector3 startPositionInWorld;  // scene
    int startRotationInWorld = 0;          // scene
    bool touchedByCompanion = false;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::AudioSource> m_audiosource;
    engine::Ref<AINPC> m_aiNPC;
    engine::Ref<engine::NavMeshAgent> m_agent;
    float touchedByCompanionTime = 0.0f;
    float randomTimeDelay = 0.0f;
    engine::Vector3 randomDestination;
    bool goBackToRespawnPoint = false;
    float timeBeforeAnotherInteraction = 0.0f;

    // Called when created: finds its parts and switches the agent off.
    void Awake() override;
    // Readies a spawned citizen: pose, agent tuning, agent on. Only the manager calls it.
    void Init();
    // After every frame's updates: the touched state, wandering and the walk animation.
    void LateUpdate() override;
    // "TouchedByCompanion", sent by the companion's contacts.
    void OnMessage(const std::string& name, const std::any& arg) override;
    void TouchedByCompanion();

    // A random point of the world, then a new delay.
    void GoAway();
    // Near the start point or the start point itself, alternately, then a new delay.
    void GoNear();
    void SetRandomTime();
    void Anim(const std::string& a);
    // Turns about the vertical axis toward pos.
    void LookAtAxis(const engine::Vector3& pos);

private:
    void SetDestination(const engine::Vector3& to);
    void WalkOrStop();
};

}  // namespace vandoria
