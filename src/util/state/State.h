#pragma once
#include "util/state/StateMachine.h"

namespace vandoria {

// A state of a StateMachine. Every operation does nothing here; derived states
// override what they need.
class StateMachine::State {
public:
    virtual ~State();

    // Called once per owner frame while this state is current.
    virtual void Update() {}
    // The physics step; never called by the machine, only by an owner that wants it.
    virtual void PhysicsUpdate() {}
    // Called when the state becomes active.
    virtual void Start() {}
    // Called when the state is left for good.
    virtual void End() {}
    // Called when another state is pushed on top of this one.
    virtual void Pause() {}
    // Called when this state is current again after the state above it was popped.
    virtual void Resume() {}
};

}  // namespace vandoria
