#include "backend/endpoints/API_Concept.h"

#include <utility>

#include "engine/platform/Application.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"

namespace vandoria {

ENGINE_COPYABLE(API_Concept);

void API_Concept::EnsureInit() {
    if (init) return;
    logsAttemps.emplace(engine::Application::persistentDataPath() + "/zuka_user_logs_attempts.json", FMT_JSON);
    init = true;
}

engine::WebRequestPtr API_Concept::PUT_ConceptAttempt(const ZukaConceptAttemptDTO& attempt) const {
    return NewRequest(engine::WebRequest::Method::Put, Endpoints::ATTEMPT, true, attempt);
}

engine::Routine API_Concept::WFR_PUT_ConceptAttempt(engine::WebRequestPtr request,
                                                    std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Attempt, "<api><attempt>", nullptr, std::move(callback));
}

engine::Routine API_Concept::SendConceptAttempt(ZukaConceptAttemptDTO attempt, AttemptQueue queue,
                                                std::function<void(int)> callback) const {
    if (queue.add) queue.add(attempt);
    // Held until the answer, or until the routine's owner is gone.
    const std::shared_ptr<void> inFlight = queue.inFlight ? queue.inFlight(attempt) : nullptr;
    auto request = PUT_ConceptAttempt(attempt);
    int result = 0;
    co_await WFR_PUT_ConceptAttempt(request, [&result](int code) { result = code; });
    if (result == 1 && queue.take) queue.take(attempt);
    if (callback) callback(result);
}

}  // namespace vandoria
