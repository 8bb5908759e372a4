#pragma once
// The result of one played activity, sent as an attempt record.
#include <functional>

#include "backend/API.h"
#include "backend/records/ZukaConceptAttempt.h"

namespace vandoria {

class API_Concept : public API {
public:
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
