#pragma once
// The World scene's runner: every TIME_LAPSE seconds it looks for offline logs and, when
// there are some and the device has network, starts one replay pass and stops looking for
// the rest of the scene's life, unless that pass stopped part-way: then it counts again.
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

class LogsRunnerWorld : public engine::Behaviour {
public:
    static constexpr float TIME_LAPSE = 15.0f;

    struct State {
        float timeLeft = TIME_LAPSE;
        bool stopTimer = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline float& timeLeft = state().timeLeft;
    static inline bool& stopTimer = state().stopTimer;

    // Called before the first update: the countdown starts afresh.
    void Start() override;
    // Called every frame: the countdown.
    void Update() override;

    static void ResetCounterReviewLogsInternet();
};

}  // namespace vandoria
