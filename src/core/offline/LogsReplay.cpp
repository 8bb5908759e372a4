#include "core/offline/LogsReplay.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "backend/JsonHelper.h"
#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Concept.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

namespace {

// Writes an invalid log once per process.
template <class R>
void ReportInvalid(const R& record, const char* what) {
    const std::string text = JsonHelper::ToJson(std::vector{record});
    if (!LogsReplay::state().reportedInvalid.insert(text).second) return;
    Debug::LogError(std::string("<logs>") + what + " - log without child, skipped: " + text);
}

void ShowExpiredSession() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
}

}  // namespace

LogsReplay::Verdict LogsReplay::Judge(const engine::WebRequest& request) {
    const long status = request.responseCode();
    if (request.result() == engine::WebRequest::Result::Success) return Verdict::Delivered;
    if (status == 401 || status == 403) return Verdict::Expired;
    if (status == 0 || status == 408 || status == 429 || status >= 500) return Verdict::Unanswered;
    return Verdict::Rejected;
}

bool LogsReplay::ProcessLogs(engine::Behaviour& owner, std::function<void(End)> done) {
    Debug::LogWarning("<login><logs> - ProcessLogs()");
    if (Running()) {
        Debug::LogWarning("<logs> - a pass is already running");
        return false;
    }
    owner.StartCoroutine(Pass(&owner, std::move(done)));
    return true;
}

engine::Routine LogsReplay::Pass(engine::Behaviour* owner, std::function<void(End)> done) {
    FlagScope running(LogsReplay::state().running);
    auto stop = [&](End end) {
        if (done) done(end);
    };

    // Coins. Entries are looked up afresh after every wait: new failures may join the queue.
    for (std::size_t i = 0; i < OfflineLogs::logsCoins.size();) {
        ChildCoinDTO log = OfflineLogs::logsCoins[i];
        if (log.childId == 0) {
            ReportInvalid(log, "<coins>");
            ++i;
            continue;
        }
        // Coins of a batch still being sent are that batch's to deliver.
        log.coins -= OfflineLogs::CoinsInFlightFor(log.childId);
        if (log.coins <= 0) {
            ++i;
            continue;
        }
        if (!InternetCheck::CheckInternetFast()) co_return stop(End::Stopped);
        auto request = GetOrAddComponent<API_Child>(*owner).PUT_Add_Coins(log);
        co_await request->Send();
        switch (Judge(*request)) {
            case Verdict::Delivered:
                Debug::Log("<logs><coins> - ADDED COINS");
                OfflineLogs::TakeSentCoins(log);
                OfflineLogs::SaveLogsCoinsWon();
                break;
            case Verdict::Rejected:
                Debug::LogError("<logs><coins> - ERROR - General");
                OfflineLogs::TakeSentCoins(log);
                OfflineLogs::SaveLogsCoinsWon();
                break;
            case Verdict::Expired: ShowExpiredSession(); co_return stop(End::SessionExpired);
            case Verdict::Unanswered:
                Debug::LogWarning("<logs><coins> - not taken (" + std::to_string(request->responseCode()) + "), kept");
                co_return stop(End::Stopped);
        }
    }
    Debug::Log("<logs><coins> - DONE COINS LOGS");

    for (std::size_t i = 0; i < OfflineLogs::logsAttemps.size();) {
        const ZukaConceptAttemptDTO log = OfflineLogs::logsAttemps[i];
        if (log.child.childId == 0) {
            ReportInvalid(log, "<attempts>");
            ++i;
            continue;
        }
        if (!InternetCheck::CheckInternetFast()) co_return stop(End::Stopped);
        auto request = GetOrAddComponent<API_Concept>(*owner).PUT_ConceptAttempt(log);
        co_await request->Send();
        switch (Judge(*request)) {
            case Verdict::Delivered:
                Debug::Log("<logs><attempts> - ADDED ATTEMPT");
                OfflineLogs::TakeSentAttempt(log);
                OfflineLogs::SaveLogsAttemps();
                break;
            case Verdict::Rejected:
                Debug::LogError("<logs><attempts> - ERROR - General");
                OfflineLogs::TakeSentAttempt(log);
                OfflineLogs::SaveLogsAttemps();
                break;
            case Verdict::Expired: ShowExpiredSession(); co_return stop(End::SessionExpired);
            case Verdict::Unanswered:
                Debug::LogWarning("<logs><attempts> - not taken (" + std::to_string(request->responseCode()) +
                                  "), kept");
                co_return stop(End::Stopped);
        }
    }
    Debug::Log("<logs><attemps> - DONE ATTEMPS LOGS");
    Debug::Log("<logs> - DONE LOGS");
    stop(End::Finished);
}

}  // namespace vandoria
