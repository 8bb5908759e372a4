#pragma once
// Connectivity checks made before back-end calls: the device's own report, and a probe
// request that must answer within TIME_LIMIT_CONNECTION seconds.
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class InternetCheck {
public:
    static constexpr float TIME_LIMIT_CONNECTION = 8.0f;

    // The probe address defaults to $VANDORIA_PROBE_URL, else a public page.
    static std::string DefaultProbeUrl();

    struct State {
        std::string probeUrl = DefaultProbeUrl();
        bool timeOut = false;
        float time = 0.0f;
        bool haveInternet = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline std::string& probeUrl = state().probeUrl;
    static inline bool& timeOut = state().timeOut;
    static inline float& time = state().time;                 // seconds the running probe has waited
    static inline bool& haveInternet = state().haveInternet;  // the last probe's result

    // The device reports some network; nothing is sent.
    static bool CheckInternetFast();
    // Probes probeUrl and calls back exactly once: true when it answered in time. A failed
    // request reports after one more second when `loader` is set. Start it on a behaviour;
    // when that behaviour goes first, the probe is aborted and the callback never runs.
    static engine::Routine CheckInternet(bool loader, std::function<void(bool)> callback);
};

}  // namespace vandoria
