#pragma once
// One list of resets for process-wide state. A class keeps its mutable statics in one
// `State` struct reached through StaticReset::Of<State>(); the first call registers a reset
// that assigns a fresh State, and RunAll runs every registered reset (the test main does so
// before each test).
//
//   struct State { std::string activityToPlay; };
//   static State& state() { return engine::StaticReset::Of<State>(); }
//   static inline std::string& activityToPlay = state().activityToPlay;
#include <functional>

namespace engine::StaticReset {

// Adds a reset to the list; they run in the order they were added.
void Register(std::function<void()> reset);
// Runs every registered reset.
void RunAll();

// Registers a reset that sets `pointer` to null (a singleton's instance); true, so it can
// initialise a namespace-scope constant.
template <class T>
bool NullOnReset(T*& pointer) {
    Register([&pointer] { pointer = nullptr; });
    return true;
}

// The single S of the process, reset to S{} by RunAll.
template <class S>
S& Of() {
    static S state;
    [[maybe_unused]] static const bool registered = (Register([] { state = S{}; }), true);
    return state;
}

}  // namespace engine::StaticReset
