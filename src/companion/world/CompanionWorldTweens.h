#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CompanionWorldCore;

// Scripted moves of the companion that replace walking for a while: a parabolic jump, a
// straight move and a levitation. One at a time; each switches the agent off first.
class CompanionWorldTweens : public engine::Behaviour {
public:
    enum class TWEEN { NONE = 0, PARABOLA = 1, MOVE_TO = 2, LEVITATE = 3 };
    static constexpr float MOVE_TO_SPEED = 2.0f;
    static constexpr float LEVITATE_SPEED = 0.8f;
    static constexpr float LEVITATE_BOB = 0.5f;
    static constexpr float ARRIVAL_DISTANCE = 0.1f;
    static constexpr float REENABLE_DELAY = 0.15f;

    TWEEN activeTween = TWEEN::NONE;

    float parabolaDeltaTime = 0.0f;
    float parabolaSpeed = 1.0f;
    float parabolaHeigth = 4.0f;  // scene may change
    engine::Vector3 parabolaOrigin, parabolaTarget;
    engine::Ref<engine::GameObject> parabolaCallback;

    float moveToDeltaTime = 0.0f;
    float moveToSpeed = MOVE_TO_SPEED;
    engine::Vector3 moveToOrigin, moveToTarget;
    engine::Ref<engine::GameObject> moveToCallback;
    bool moveToEnableOnComplete = false;

    float levitateDeltaTime = 0.0f;
    float levitateSpeed = LEVITATE_SPEED;
    engine::Vector3 levitateOrigin, levitateTarget;
    bool levitateOnTop = false;

    // Jumps to `target` along an arc `parabolaHeigth` high; "Done" to `callback` on landing.
    void Parabola(const engine::Vector3& target, float speed, engine::GameObject* callback);
    // Moves straight to `target` at 2 units per second playing `animation`.
    void MoveTo(const engine::Vector3& target, const std::string& animation, engine::GameObject* callback,
                bool enableAgentOnComplete);
    // Rises to `target`, then bobs above it until another tween starts.
    void LevitateTo(const engine::Vector3& target);
    // No tween; with enableAgent the agent comes back 0.15 s later.
    void StopAllTweens(bool enableAgent);
    void LookAtTarget(const engine::Vector3& target);
    // A delayed re-enable is waiting.
    bool reenablePending() const { return reenable_.IsRunning(); }

    void LateUpdate() override;

private:
    CompanionWorldCore* core() const;
    void Begin();
    engine::Routine EnableAgentLater();
    static void SendDone(engine::Ref<engine::GameObject>& receiver);

    engine::Coroutine reenable_;
};

}  // namespace vandoria
