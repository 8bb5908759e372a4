#include "core/offline/OfflineLogs.h"

#include <filesystem>
#include <optional>

#include "backend/JsonHelper.h"
#include "core/data/DataManager.h"
#include "core/files/FileCatalog.h"

using engine::Debug;

namespace vandoria {

namespace {

std::string PathOf(const char* name) {
    if (!DataManager::instance || DataManager::instance->DIR_ROOT.empty()) return {};
    return DataManager::instance->DIR_ROOT + "/" + name;
}

template <class T>
bool SaveQueue(const std::string& path, const std::vector<T>& queue) {
    if (path.empty()) return false;
    if (DataManager::instance->SaveEncrypted(path, JsonHelper::ToJson(queue))) return true;
    Debug::LogError("<data><logs> - queue not written: " + path);
    return false;
}

// "<path>.damaged", then ".damaged.1", ...: never over an earlier copy.
std::string FreeCopyName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int i = 1; std::filesystem::exists(name); ++i) name = path + ".damaged." + std::to_string(i);
    return name;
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
    queue = std::move(read);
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
    SaveLogsCoinsWon();
}

bool OfflineLogs::AddLogAttempt(const ZukaConceptAttemptDTO& attempt) {
    if (attempt.learningActivitySlug.empty()) {
        Debug::LogWarning("<data><attemps> - attempt without activity, not queued");
        return false;
    }
    logsAttemps.push_back(attempt);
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

void OfflineLogs::TakeSentAttempt(const ZukaConceptAttemptDTO& sent) {
    const std::string text = TextOf(sent);
    for (std::size_t i = 0; i < logsAttemps.size(); ++i) {
        if (TextOf(logsAttemps[i]) != text) continue;
        DeletedLog(logsAttemps, static_cast<int>(i));
        return;
    }
}

}  // namespace vandoria
