#pragma once
// The result of one played activity, sent as an attempt record.
#include <functional>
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

    // The activity's send: PUT "/attempt" through WFR_PUT_ConceptAttempt; on 0 the record is
    // handed to `queue` (the offline attempt queue) before the callback; on 41 it is not.
    using AttemptQueue = std::function<void(const ZukaConceptAttemptDTO&)>;
    engine::Routine SendConceptAttempt(ZukaConceptAttemptDTO attempt, AttemptQueue queue,
                                       std::function<void(int)> callback) const;
};

}  // namespace vandoria
