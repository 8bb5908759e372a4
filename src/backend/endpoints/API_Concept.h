#pragma once
// The result of one played activity, sent as an attempt record.
#include <functional>
#include <memory>
#include <optional>

#include "backend/API.h"
#include "backend/SafeLog.h"
#include "backend/records/ZukaConceptAttempt.h"

namespace vandoria {

class API_Concept : public API {
public:
    // A list file bound to "zuka_user_logs_attempts.json" in the data folder, created when
    // the component starts; the offline attempt queue itself is the data store's.
    std::optional<SafeLog<ZukaConceptAttemptDTO>> logsAttemps;
    bool init = false;

    // Called before the first update: EnsureInit.
    void Start() override { EnsureInit(); }
    // Creates logsAttemps unless init is set, then sets init.
    void EnsureInit();

    // PUT "/attempt" with the record. The activity's own send runs WFR_PUT_ConceptAttempt
    // (attempt mapping: 401 -> 41, every other failure 0); the offline replay sends the same
    // request through API::WFR (shared mapping).
    engine::WebRequestPtr PUT_ConceptAttempt(const ZukaConceptAttemptDTO& attempt) const;
    engine::Routine WFR_PUT_ConceptAttempt(engine::WebRequestPtr request, std::function<void(int)> callback) const;

    // Where the activity's records wait for the back end (the offline attempt queue).
    struct AttemptQueue {
        // Queues the record (and saves the queue).
        std::function<void(const ZukaConceptAttemptDTO&)> add;
        // Marks the record as being sent, for as long as the marker lives: a replay leaves
        // it alone.
        std::function<std::shared_ptr<void>(const ZukaConceptAttemptDTO&)> inFlight;
        // The back end took the record: out of the queue.
        std::function<void(const ZukaConceptAttemptDTO&)> take;
    };
    // The activity's send: the record is queued before PUT "/attempt" goes (so a game closed
    // mid-send finds it at the next start), marked in flight while it travels, and taken out
    // of the queue on 1 only; on 0 or 41 it waits there for the replay. Then the callback.
    engine::Routine SendConceptAttempt(ZukaConceptAttemptDTO attempt, AttemptQueue queue,
                                       std::function<void(int)> callback) const;
};

}  // namespace vandoria
