#include "util/state/StateMachine.h"

#include <utility>

#include "util/state/State.h"

namespace vandoria {

// Each call below holds its own reference to the state it calls, so a state that
// pops or replaces itself (and thereby leaves the machine) outlives its own call.

void StateMachine::ChangeState(StatePtr s) {
    if (!s) return;
    if (StatePtr old = state) old->End();
    s->Start();
    state = std::move(s);
}

void StateMachine::PushState(StatePtr s) {
    if (!s) return;
    if (StatePtr current = state) {
        stateStack.push(current);
        current->Pause();
    }
    state = s;
    s->Start();
}

void StateMachine::PopState() {
    StatePtr current = state;
    if (!current) return;
    current->End();
    state.reset();
    if (!stateStack.empty()) {
        StatePtr top = stateStack.top();
        stateStack.pop();
        state = top;
        top->Resume();
    }
}

void StateMachine::Update() {
    if (StatePtr current = state) current->Update();
}

void StateMachine::Clear() {
    while (state) PopState();
}

}  // namespace vandoria
