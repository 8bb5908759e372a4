#pragma once
// The companion of the beach: it walks to a touched piece, carries it in front of the
// camera, turns to the child and raises it; while idle it steps out of the line of sight
// to the piece the child looks at. Each command pushes one state over the idle state.
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "util/state/State.h"
#include "util/state/StateMachine.h"

namespace vandoria {

class RecyclerCompanion : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    class CompanionState;
    class IdleState;
    class TurnState;
    class GotoState;
    class GotofState;
    class WaitState;

    class CompanionStateMachine : public StateMachine {
    public:
        RecyclerCompanion* parent = nullptr;
        void PushState(const std::shared_ptr<CompanionState>& s);
    };

    float walk_vel = 1.5f;
    float max_rot_vel = 4.0f;
    float distance_threshold = 0.1f;
    float rot_dis = 1.0f;
    engine::Vector3 forward_vector{0.0f, 0.0f, 1.0f};
    float avoid_radius = 1.0f;
    float hide_angle = 14.0f;
    float mov_wait = 2.5f;
    float time_raise = 1.0f;
    bool buss = true;
    bool paused_avoid = false;
    engine::Ref<engine::GameObject> nt;
    engine::Ref<engine::GameObject> camera_ob;
    engine::Ref<engine::Transform> grab_;
    CompanionStateMachine states;
    engine::Ref<engine::Animator> animator;

    // Called when created: takes its animator.
    void Awake() override;
    // Called before the first frame: the idle state at the bottom.
    void Start() override;
    // Every frame: the current state's step.
    void Update() override;

    void LookTo(engine::Vector3 p, Callback callback);
    void GoTo(engine::Vector3 p, Callback callback);
    void GoToFront(engine::GameObject* target, float d, Callback callback);
    void GrabObject(engine::GameObject* object);
    void RaiseTrash(Callback callback);

    // One step of `rg` (this frame's displacement), turning first.
    void move(engine::Vector3 rg);
    // One frame toward `t` around the camera's circle; true when reached.
    bool follow(engine::Vector3 t);
    // Turns toward `r` by at most max_rot_vel x frame time; the turn applied, in degrees.
    float TurnToward(engine::Vector3 r);
    engine::Vector3 Forward() const;
    // The walk flag and the raise trigger of the animator, when it has them.
    void SetWalk(bool on);

private:
    void Done(const Callback& callback, bool always);
    friend class IdleState;
    friend class TurnState;
    friend class GotoState;
    friend class GotofState;
    friend class WaitState;
};

class RecyclerCompanion::CompanionState : public StateMachine::State {
public:
    RecyclerCompanion* parent = nullptr;
};

class RecyclerCompanion::IdleState : public CompanionState {
public:
    float last_mov = 0.0f;
    void Start() override { parent->buss = false; }
    void End() override { parent->buss = true; }
    void Pause() override { parent->buss = true; }
    void Resume() override { parent->buss = false; }
    void Update() override;
};

class RecyclerCompanion::TurnState : public CompanionState {
public:
    engine::Vector3 target_pos;
    Callback rcb;
    void Update() override;
};

class RecyclerCompanion::GotoState : public CompanionState {
public:
    engine::Vector3 target_pos;
    Callback rcb;
    void Start() override { parent->SetWalk(true); }
    void End() override { parent->SetWalk(false); }
    void Update() override;
};

class RecyclerCompanion::GotofState : public CompanionState {
public:
    engine::Ref<engine::GameObject> target;
    float dis = 1.0f;
    Callback rcb;
    void Start() override { parent->SetWalk(true); }
    void End() override { parent->SetWalk(false); }
    void Update() override;
};

class RecyclerCompanion::WaitState : public CompanionState {
public:
    float time_raise = 1.0f;
    Callback rech;
    void Update() override;
};

}  // namespace vandoria
