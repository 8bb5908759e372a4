#pragma once
// The replay pass of the offline queues (OfflineLogs): coin batches first, then attempts,
// each in queue order, one request at a time. A log leaves its queue (and its file, saved at
// once) only when the back end accepted it or positively refused it; a send without an
// answer, a time-out or a busy back end ends the pass with that log and the rest kept.
#include <functional>
#include <set>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class LogsReplay {
public:
    enum class End {
        Finished,        // both queues went through (invalid logs skipped)
        SessionExpired,  // 41: the expired-session window is shown, both queues kept
        Stopped,         // no network, or the back end did not take a log: the rest is kept
    };
    // What one answer means for the log that was sent.
    enum class Verdict { Delivered, Rejected, Expired, Unanswered };

    struct State {
        bool running = false;
        std::set<std::string> reportedInvalid;  // invalid logs already written to the log
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // A pass is running (two never overlap).
    static bool Running() { return state().running; }

    // Starts a pass on `owner` (its object also carries the endpoint components); `done`
    // gets how it ended. False (logged) while another pass runs. When `owner` is destroyed
    // mid-pass the pass ends without a report; the queues keep every unsent log.
    static bool ProcessLogs(engine::Behaviour& owner, std::function<void(End)> done = {});

    // Verdict of a finished request: 2xx delivered; 401 and 403 expired; no answer, 408,
    // 429 and 5xx unanswered; any other status rejected.
    static Verdict Judge(const engine::WebRequest& request);

private:
    static engine::Routine Pass(engine::Behaviour* owner, std::function<void(End)> done);
};

}  // namespace vandoria
