#pragma once
// The replay pass of the offline queues (OfflineLogs): coin batches first, then attempts,
// each in queue order, one request at a time. A log leaves its queue (and its file, saved at
// once) only when the back end accepted it or positively refused it; any other answer (none,
// a time-out, a busy back end, a wrong address, a page that is not the back end's) ends the
// pass with that log and the rest kept. Only the signed-in account's logs are sent; another
// account's wait for it.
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
    enum class Verdict { Delivered, Rejected, Expired, Kept };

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

    // Verdict of a finished request: a 2xx whose body is JSON (or a 204 without one)
    // delivered; 400 or 422 with a JSON body rejected (the back end read the log and refused
    // it); 401 and 403 expired; anything else kept: no answer, 404, any other status, and a
    // body that is not JSON.
    static Verdict Judge(const engine::WebRequest& request);

private:
    static engine::Routine Pass(engine::Behaviour* owner, std::function<void(End)> done);
    template <class Kind>
    static engine::Routine SendQueue(engine::Behaviour* owner, End* end);
};

}  // namespace vandoria
