#include "core/offline/LogsReplay.h"

#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "backend/JsonHelper.h"
#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Concept.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "util/json/JsonLimits.h"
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
    const bool json = !request.text().empty() && !JsonLimits::CheckText(request.text());
    if (status >= 200 && status < 300) {
        if (json || (status == 204 && request.text().empty())) return Verdict::Delivered;
        return Verdict::Kept;  // a proxy's or portal's page, not the back end's answer
    }
    if (status == 401 || status == 403) return Verdict::Expired;
    if ((status == 400 || status == 422) && json) return Verdict::Rejected;
    return Verdict::Kept;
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

namespace {

// The two queues as the pass sees them.
struct CoinLogs {
    using Log = ChildCoinDTO;
    static constexpr const char* TAG = "<coins>";
    static constexpr const char* ADDED = "<logs><coins> - ADDED COINS";
    static constexpr const char* ERROR = "<logs><coins> - ERROR - General";
    static constexpr const char* DONE = "<logs><coins> - DONE COINS LOGS";
    static std::vector<Log>& Queue() { return OfflineLogs::logsCoins; }
    static std::int64_t Child(const Log& log) { return log.childId; }
    // A part of an entry with the key it goes under.
    struct Batch {
        ChildCoinDTO coins;
        std::string key;
    };
    // What of the entry this pass sends: first a keyed part sent before (under its key),
    // then the coins no key covers yet (under a new one, saved before it goes). Coins of a
    // batch still being sent are that batch's.
    static std::optional<Batch> ToSend(const Log& log) {
        std::int64_t keyedInFlight = 0;
        for (const CoinBatchKey& k : OfflineLogs::CoinBatchKeysOf(log.childId)) {
            if (!OfflineLogs::IsCoinBatchInFlight(k.batchKey)) return Batch{{log.childId, k.coins}, k.batchKey};
            keyedInFlight += k.coins;
        }
        // A batch in flight without a key (no random source) holds its coins too.
        const std::int64_t rest =
            OfflineLogs::UnkeyedCoinsOf(log.childId) - (OfflineLogs::CoinsInFlightFor(log.childId) - keyedInFlight);
        if (rest <= 0) return std::nullopt;
        const ChildCoinDTO coins{log.childId, rest};
        std::string key = OfflineLogs::KeyCoinBatch(coins);
        OfflineLogs::SaveLogsCoinsWon();
        return Batch{coins, std::move(key)};
    }
    static engine::WebRequestPtr Request(engine::Behaviour& owner, const Batch& batch) {
        return GetOrAddComponent<API_Child>(owner).PUT_Add_Coins(batch.coins, batch.key);
    }
    static void Take(const Batch& batch) {
        OfflineLogs::TakeSentCoins(batch.coins, batch.key);
        OfflineLogs::SaveLogsCoinsWon();
    }
};

struct AttemptLogs {
    using Log = ZukaConceptAttemptDTO;
    static constexpr const char* TAG = "<attempts>";
    static constexpr const char* ADDED = "<logs><attempts> - ADDED ATTEMPT";
    static constexpr const char* ERROR = "<logs><attempts> - ERROR - General";
    static constexpr const char* DONE = "<logs><attemps> - DONE ATTEMPS LOGS";
    static std::vector<Log>& Queue() { return OfflineLogs::logsAttemps; }
    static std::int64_t Child(const Log& log) { return log.child.childId; }
    // An attempt its activity is still sending is left to that send.
    static std::optional<Log> ToSend(Log log) {
        if (OfflineLogs::IsAttemptInFlight(log)) return std::nullopt;
        return log;
    }
    static engine::WebRequestPtr Request(engine::Behaviour& owner, const Log& log) {
        return GetOrAddComponent<API_Concept>(owner).PUT_ConceptAttempt(log);
    }
    static void Take(const Log& log) {
        OfflineLogs::TakeSentAttempt(log);
        OfflineLogs::SaveLogsAttemps();
    }
};

}  // namespace

// One queue, in order; `end` is set when the pass must stop here.
template <class Kind>
engine::Routine LogsReplay::SendQueue(engine::Behaviour* owner, End* end) {
    // Entries are looked up afresh after every wait: new failures may join the queue.
    for (std::size_t i = 0; i < Kind::Queue().size(); ++i) {
        const typename Kind::Log entry = Kind::Queue()[i];
        if (Kind::Child(entry) == 0) {
            ReportInvalid(entry, Kind::TAG);
            continue;
        }
        if (!OfflineLogs::OfCurrentAccount(Kind::Child(entry))) {
            Debug::LogWarning(std::string("<logs>") + Kind::TAG + " - log of another account kept");
            continue;
        }
        const auto log = Kind::ToSend(entry);
        if (!log) continue;
        if (!InternetCheck::CheckInternetFast()) {
            *end = End::Stopped;
            co_return;
        }
        auto request = Kind::Request(*owner, *log);
        co_await request->Send();
        const Verdict verdict = Judge(*request);
        if (verdict == Verdict::Expired) {
            ShowExpiredSession();
            *end = End::SessionExpired;
            co_return;
        }
        if (verdict == Verdict::Kept) {
            Debug::LogWarning(std::string("<logs>") + Kind::TAG + " - not taken (" +
                              std::to_string(request->responseCode()) + "), kept");
            *end = End::Stopped;
            co_return;
        }
        if (verdict == Verdict::Delivered) {
            Debug::Log(Kind::ADDED);
        } else {
            Debug::LogError(Kind::ERROR);
        }
        Kind::Take(*log);
        // What stands at i now (the next entry, or the rest of coins that joined this one in
        // flight) is looked at next; an entry left as it was is not sent again in this pass.
        const bool changed = i >= Kind::Queue().size() || JsonHelper::ToJson(std::vector{Kind::Queue()[i]}) !=
                                                              JsonHelper::ToJson(std::vector{entry});
        if (changed) --i;
    }
    Debug::Log(Kind::DONE);
}

engine::Routine LogsReplay::Pass(engine::Behaviour* owner, std::function<void(End)> done) {
    FlagScope running(LogsReplay::state().running);
    End end = End::Finished;
    co_await SendQueue<CoinLogs>(owner, &end);
    if (end == End::Finished) co_await SendQueue<AttemptLogs>(owner, &end);
    if (end == End::Finished) Debug::Log("<logs> - DONE LOGS");
    if (done) done(end);
}

}  // namespace vandoria
