#include "core/offline/OfflineLogs.h"

#include <filesystem>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "backend/JsonHelper.h"
#include "core/data/DataManager.h"
#include "core/files/FileCatalog.h"
#include "core/files/FreeCopyName.h"

using engine::Debug;

namespace vandoria {

namespace {

// The accounts of the children in a queue file, beside its entries: {"Items": [...],
// "accounts": [{"childId": 7, "parentId": 3}, ...]}. A file without them reads as before.
struct ChildAccount {
    std::int64_t childId = 0;
    std::int64_t parentId = 0;
};
VANDORIA_JSON_RECORD(ChildAccount, childId, parentId)
struct QueueAccounts {
    std::vector<ChildAccount> accounts;
};
VANDORIA_JSON_RECORD(QueueAccounts, accounts)

std::int64_t ChildOf(const ChildCoinDTO& log) { return log.childId; }
std::int64_t ChildOf(const ZukaConceptAttemptDTO& log) { return log.child.childId; }

std::string PathOf(const char* name) {
    if (!DataManager::instance || DataManager::instance->DIR_ROOT.empty()) return {};
    return DataManager::instance->DIR_ROOT + "/" + name;
}

template <class T>
bool SaveQueue(const std::string& path, const std::vector<T>& queue) {
    if (path.empty()) return false;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    json_record::Write(j, "Items", queue);
    std::set<std::int64_t> children;
    for (const T& log : queue) children.insert(ChildOf(log));
    QueueAccounts owners;
    for (const auto& [child, account] : OfflineLogs::state().accountOfChild)
        if (children.count(child)) owners.accounts.push_back({child, account});
    json_record::Write(j, "accounts", owners.accounts);
    const std::string text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (DataManager::instance->SaveEncrypted(path, text)) return true;
    Debug::LogError("<data><logs> - queue not written: " + path);
    return false;
}

template <class T>
void LoadQueue(const std::string& path, std::vector<T>& queue) {
    if (path.empty()) return;
    std::optional<std::string> text = DataManager::instance->LoadEncrypted(path);
    if (!text) return;
    std::vector<T> read;
    if (!JsonHelper::TryFromJson(*text, read)) {
        // Copied aside before the next save replaces it: its entries may still be recovered.
        const std::string copy = FreeCopyName(path);
        std::error_code ec;
        std::filesystem::copy_file(path, copy, ec);
        Debug::LogError("<data><logs> - queue file unreadable, copied to " + copy + (ec ? " (failed)" : ""));
        return;
    }
    QueueAccounts owners;
    if (TryParseJson(*text, owners))
        for (const ChildAccount& owner : owners.accounts)
            OfflineLogs::state().accountOfChild[owner.childId] = owner.parentId;
    queue = std::move(read);
}

void NoteAccount(std::int64_t childId) {
    const std::int64_t account = OfflineLogs::CurrentAccount();
    if (account != 0) OfflineLogs::state().accountOfChild[childId] = account;
}

std::string TextOf(const ZukaConceptAttemptDTO& attempt) { return JsonHelper::ToJson(std::vector{attempt}); }

}  // namespace

std::string OfflineLogs::PathCoins() { return PathOf(FileCatalog::LOGS_COINS); }
std::string OfflineLogs::PathAttempts() { return PathOf(FileCatalog::LOGS_ATTEMPTS); }

void OfflineLogs::AddLogInCoinsWon(const ChildCoinDTO& coins) {
    Debug::LogWarning("<data><coin> = AddLogInCoinsWon " + JsonHelper::ToJson(std::vector{coins}));
    bool merged = false;
    for (ChildCoinDTO& entry : logsCoins) {
        if (entry.childId != coins.childId) continue;
        entry.coins += coins.coins;
        merged = true;
        break;
    }
    if (!merged) logsCoins.push_back(coins);
    NoteAccount(coins.childId);
    SaveLogsCoinsWon();
}

bool OfflineLogs::AddLogAttempt(const ZukaConceptAttemptDTO& attempt) {
    if (attempt.learningActivitySlug.empty()) {
        Debug::LogWarning("<data><attemps> - attempt without activity, not queued");
        return false;
    }
    logsAttemps.push_back(attempt);
    NoteAccount(attempt.child.childId);
    SaveLogsAttemps();
    return true;
}

bool OfflineLogs::SaveLogsCoinsWon() {
    Debug::LogWarning("<data><coin> = SaveLogsCoinsWon()");
    return SaveQueue(PathCoins(), logsCoins);
}

bool OfflineLogs::SaveLogsAttemps() {
    Debug::LogWarning("<data><attemps> = SaveLogsAttemps()");
    return SaveQueue(PathAttempts(), logsAttemps);
}

bool OfflineLogs::SaveUserLogs() {
    Debug::LogWarning("<data> = Save User Logs");
    const bool coins = SaveLogsCoinsWon();
    const bool attempts = SaveLogsAttemps();
    return coins && attempts;
}

void OfflineLogs::LoadLogsCoinsWon() { LoadQueue(PathCoins(), logsCoins); }
void OfflineLogs::LoadLogsAttemps() { LoadQueue(PathAttempts(), logsAttemps); }

void OfflineLogs::LoadUserLogs() {
    LoadLogsCoinsWon();
    LoadLogsAttemps();
}

bool OfflineLogs::HaveLogs() { return !logsCoins.empty() || !logsAttemps.empty(); }

void OfflineLogs::TakeSentCoins(const ChildCoinDTO& sent) {
    for (std::size_t i = 0; i < logsCoins.size(); ++i) {
        ChildCoinDTO& entry = logsCoins[i];
        if (entry.childId != sent.childId) continue;
        entry.coins -= sent.coins;
        if (entry.coins <= 0) DeletedLog(logsCoins, static_cast<int>(i));
        return;
    }
}

OfflineLogs::CoinsInFlight::CoinsInFlight(const ChildCoinDTO& batch) : batch_(batch) {
    state().coinsInFlight[batch_.childId] += batch_.coins;
}

OfflineLogs::CoinsInFlight::~CoinsInFlight() {
    auto& inFlight = state().coinsInFlight;
    auto it = inFlight.find(batch_.childId);
    if (it == inFlight.end()) return;
    it->second -= batch_.coins;
    if (it->second <= 0) inFlight.erase(it);
}

std::int64_t OfflineLogs::CoinsInFlightFor(std::int64_t childId) {
    const auto& inFlight = state().coinsInFlight;
    auto it = inFlight.find(childId);
    return it == inFlight.end() ? 0 : it->second;
}

OfflineLogs::AttemptInFlight::AttemptInFlight(const ZukaConceptAttemptDTO& attempt) : text_(TextOf(attempt)) {
    state().attemptsInFlight.insert(text_);
}

OfflineLogs::AttemptInFlight::~AttemptInFlight() {
    auto& inFlight = state().attemptsInFlight;
    if (auto it = inFlight.find(text_); it != inFlight.end()) inFlight.erase(it);
}

bool OfflineLogs::IsAttemptInFlight(const ZukaConceptAttemptDTO& attempt) {
    return state().attemptsInFlight.count(TextOf(attempt)) > 0;
}

std::int64_t OfflineLogs::CurrentAccount() {
    return DataManager::instance ? DataManager::instance->zukaUser.parent.parentId : 0;
}

bool OfflineLogs::OfCurrentAccount(std::int64_t childId) {
    const auto& owners = state().accountOfChild;
    auto it = owners.find(childId);
    return it == owners.end() || it->second == CurrentAccount();
}

void OfflineLogs::TakeSentAttempt(const ZukaConceptAttemptDTO& sent) {
    const std::string text = TextOf(sent);
    for (std::size_t i = 0; i < logsAttemps.size(); ++i) {
        if (TextOf(logsAttemps[i]) != text) continue;
        DeletedLog(logsAttemps, static_cast<int>(i));
        return;
    }
}

}  // namespace vandoria
