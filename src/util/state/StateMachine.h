#pragma once
#include <memory>
#include <stack>

namespace vandoria {

// A stack-based state machine. The owner pushes or changes states from its own
// handlers and calls Update from its own per-frame update. Only Update, Start, End,
// Pause and Resume are called by the machine; PhysicsUpdate is left to the owner.
//
// The machine shares ownership of its states, and every call into a state keeps
// that state alive until the call returns, so a state may pop or replace itself
// from inside any of its own operations.
class StateMachine {
public:
    class State;
    using StatePtr = std::shared_ptr<State>;

    StateMachine() = default;
    virtual ~StateMachine() = default;

    // The current state; empty after construction.
    StatePtr state;
    // Suspended states below the current one (each has had Pause, not yet Resume).
    std::stack<StatePtr> stateStack;

    // Ends the current state, starts `s`, then makes `s` current. `s.Start` therefore
    // still sees the old current state. The stack is not touched. A null `s` is ignored.
    void ChangeState(StatePtr s);
    // Suspends the current state (pushed, then paused), makes `s` current, then starts it.
    // A null `s` is ignored.
    void PushState(StatePtr s);
    // Ends and drops the current state, then resumes the top of the stack if any.
    void PopState();
    // Forwards the owner's per-frame step to the current state.
    void Update();
    // Pops until no state is left: every stacked state is resumed and then ended.
    void Clear();
};

}  // namespace vandoria
