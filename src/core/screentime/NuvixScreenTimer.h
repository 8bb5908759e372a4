#pragma once
// Counts, second by second, the time the current child spends in the playing scenes, kept
// in the preferences per child; once the count reaches the limit the houses menu shows the
// time-limit window. Only Reset (the parents' gate) brings the count back to 0.
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class NuvixScreenTimer : public engine::Behaviour {
public:
    // The time-limit window of the parents' section, set where the subsystems are wired.
    struct State {
        std::function<void()> showWindowsTimeLimit;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<void()>& showWindowsTimeLimit = state().showWindowsTimeLimit;

    int childId = 0;
    bool ready = false;
    int screenTimeLimit = 1800;
    std::string currentSceneName;
    int savedTime = 0;

    // Called when enabled / disabled: listens to scene loads / stops listening.
    void OnEnable() override;
    void OnDisable() override;

    // Waits for the children service, then takes its current child and becomes ready.
    void LoadChildTimes();
    // The preference key of the child's count.
    std::string PlayerPrefChildId() const;
    // The switch under USER_TIME_LIMIT: 2 is off, anything else on.
    static bool LimitSwitchedOff();
    // When ready and switched on: counting (re)starts from the stored count.
    void Play();
    // When ready: counting stops.
    void Stop();
    // When ready: the current child's count goes back to 0.
    void Reset();
    // Counting in the playing scenes; stopped in "MainApp", "Loader", "LoginSignUpAccount".
    void CheckTimerScene();
    // A counting routine is running.
    bool Counting() const { return counting_.IsRunning(); }

private:
    // Takes the children service's current child when it changed, with that child's count.
    void FollowCurrentChild();
    engine::Routine WaitForChildren();
    engine::Routine Count();

    engine::Coroutine counting_;
    engine::Coroutine loading_;
    int sceneLoadedId_ = -1;
};

}  // namespace vandoria
