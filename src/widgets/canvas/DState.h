#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class DDrawer;

// A small timed state run by a DDrawer; every operation does nothing here.
class DState {
public:
    virtual ~DState() = default;
    DDrawer* parent = nullptr;
    // Each frame while current.
    virtual void Update() {}
    // Each physics step while current.
    virtual void PhysicsUpdate() {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Pause() {}
    virtual void Resume() {}
};

// Shows `o` for 1.5 s, then hides it, pops itself and calls `c`.
class ActionState : public DState {
public:
    float t = 0.0f;
    engine::Ref<engine::GameObject> o;
    std::function<void()> c;
    void Enter() override;
    void Update() override;
};

// Pops itself and calls `c` once `t` seconds have run out.
class WaitState : public DState {
public:
    float t = 0.0f;
    std::function<void()> c;
    void Update() override;
};

// Pops itself and calls `c` at the step where the count `t` reaches 0.
class WaitFramesState : public DState {
public:
    int t = 0;
    std::function<void()> c;
    void Update() override;
};

}  // namespace vandoria
