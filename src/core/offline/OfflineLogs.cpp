/*
 * Keeps the coins and attempts that could not be sent, in memory and in one file per queue, and
 * tracks which of them are on their way. A failed send is added and saved at once; a sender holds
 * a CoinsInFlight or AttemptInFlight object while it tries again, and removes what was delivered
 * through TakeSentCoins or TakeSentAttempt. These two change memory only, so the caller saves
 * afterwards. Beside the queues, the shared state holds the account of each child and the keys of
 * coin batches, and both must stay in step with the entries.
 */
#include "core/offline/OfflineLogs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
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

// The coins file's keyed batches: {"Items": [...], "batches": [{"childId", "batchKey",
// "coins"}, ...]}. A file without them reads as one with no batch sent.
struct QueueBatchKeys {
    std::vector<CoinBatchKey> batches;
};
VANDORIA_JSON_RECORD(QueueBatchKeys, batches)

using Extra = std::function<void(nlohmann::ordered_json&)>;
using ExtraReader = std::function<void(const std::string& text)>;

// The two overloads let the SaveQueue template find the child in either kind of record.
std::int64_t ChildOf(const ChildCoinDTO& log) { return log.childId; }
std::int64_t ChildOf(const ZukaConceptAttemptDTO& log) { return log.child.childId; }

// An empty path stands for "no store": SaveQueue then returns false and LoadQueue leaves the queue
// alone, and neither goes on to use DataManager::instance.
std::string PathOf(const char* name) {
    if (!DataManager::instance || DataManager::instance->DIR_ROOT.empty()) return {};
    return DataManager::instance->DIR_ROOT + "/" + name;
}

// Writes the entries, then the accounts of just those children that have an entry in this queue,
// then whatever `extra` adds to the same object. The whole file is rewritten each time.
template <class T>
bool SaveQueue(const std::string& path, const std::vector<T>& queue, const Extra& extra = {}) {
    if (path.empty()) return false;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    json_record::Write(j, "Items", queue);
    std::set<std::int64_t> children;
    for (const T& log : queue) children.insert(ChildOf(log));
    QueueAccounts owners;
    for (const auto& [child, account] : OfflineLogs::state().accountOfChild)
        if (children.count(child)) owners.accounts.push_back({child, account});
    json_record::Write(j, "accounts", owners.accounts);
    if (extra) extra(j);
    // With the replace handler, invalid UTF-8 in a string is written as a replacement character;
    // the default handler would throw and the queue would not be saved.
    const std::string text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (DataManager::instance->SaveEncrypted(path, text)) return true;
    Debug::LogError("<data><logs> - queue not written: " + path);
    return false;
}

// Reads into a local list first, so a missing or unreadable file leaves the queue as it was. A
// file that does not parse is copied aside before returning.
template <class T>
void LoadQueue(const std::string& path, std::vector<T>& queue, const ExtraReader& extra = {}) {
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
    // Accounts are merged into the shared map, not swapped in, because both queue files feed the
    // same map.
    if (TryParseJson(*text, owners))
        for (const ChildAccount& owner : owners.accounts)
            OfflineLogs::state().accountOfChild[owner.childId] = owner.parentId;
    // The queue must be in place before `extra` runs: the coins reader checks its keys against the
    // entries in logsCoins.
    queue = std::move(read);
    if (extra) extra(*text);
}

// A key nobody else holds: 128 random bits as hex.
std::string NewBatchKey() {
    std::array<unsigned, 4> words{};
    // std::random_device may throw when it has no source; the empty key then tells the caller to
    // go on without one.
    try {
        std::random_device device;
        for (auto& w : words) w = device();
    } catch (...) {
        return {};
    }
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
    return text;
}

// Gives 0 for a child without an entry, which makes KeepKeysWithinEntries drop every key of that
// child.
std::int64_t EntryCoinsOf(std::int64_t childId) {
    for (const ChildCoinDTO& entry : OfflineLogs::logsCoins)
        if (entry.childId == childId) return entry.coins;
    return 0;
}

// Keys stay within their entries: those of a child without an entry go, and so do the newest
// ones that would cover more coins than the entry holds (a damaged or older file).
void KeepKeysWithinEntries() {
    auto& keys = OfflineLogs::state().coinBatchKeys;
    std::map<std::int64_t, std::int64_t> covered;
    std::vector<CoinBatchKey> kept;
    // Goes oldest first with a running sum per child. With an entry of 10 coins and keys for 6, 5
    // and 3, the 6 is kept, the 5 is dropped (11 is over 10), and the 3 is kept (9).
    for (const CoinBatchKey& k : keys) {
        if (k.coins <= 0 || k.batchKey.empty()) continue;
        std::int64_t& sum = covered[k.childId];
        if (sum + k.coins > EntryCoinsOf(k.childId)) continue;
        sum += k.coins;
        kept.push_back(k);
    }
    keys = std::move(kept);
}

// Without a signed-in account nothing is noted, so an owner recorded earlier stays.
void NoteAccount(std::int64_t childId) {
    const std::int64_t account = OfflineLogs::CurrentAccount();
    if (account != 0) OfflineLogs::state().accountOfChild[childId] = account;
}

std::string TextOf(const ZukaConceptAttemptDTO& attempt) { return JsonHelper::ToJson(std::vector{attempt}); }

}  // namespace

std::string OfflineLogs::PathCoins() { return PathOf(FileCatalog::LOGS_COINS); }
std::string OfflineLogs::PathAttempts() { return PathOf(FileCatalog::LOGS_ATTEMPTS); }

// Merging keeps one entry per child, which the lookups here rely on, as they stop at the first
// match. Existing keys keep their amounts, so the added coins count as unkeyed.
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
    return SaveQueue(PathCoins(), logsCoins,
                     [](nlohmann::ordered_json& j) { json_record::Write(j, "batches", state().coinBatchKeys); });
}

bool OfflineLogs::SaveLogsAttemps() {
    Debug::LogWarning("<data><attemps> = SaveLogsAttemps()");
    return SaveQueue(PathAttempts(), logsAttemps);
}

bool OfflineLogs::SaveUserLogs() {
    Debug::LogWarning("<data> = Save User Logs");
    // Both saves run before the results are joined, so a failed coins file does not keep the
    // attempts from being written.
    const bool coins = SaveLogsCoinsWon();
    const bool attempts = SaveLogsAttemps();
    return coins && attempts;
}

void OfflineLogs::LoadLogsCoinsWon() {
    LoadQueue(PathCoins(), logsCoins, [](const std::string& text) {
        QueueBatchKeys read;
        // A text whose batches do not parse clears the keys, so none from before the load stay
        // beside the new entries.
        state().coinBatchKeys = TryParseJson(text, read) ? std::move(read.batches) : std::vector<CoinBatchKey>{};
        KeepKeysWithinEntries();
    });
}
void OfflineLogs::LoadLogsAttemps() { LoadQueue(PathAttempts(), logsAttemps); }

void OfflineLogs::LoadUserLogs() {
    LoadLogsCoinsWon();
    LoadLogsAttemps();
}

bool OfflineLogs::HaveLogs() { return !logsCoins.empty() || !logsAttemps.empty(); }

void OfflineLogs::TakeSentCoins(const ChildCoinDTO& sent, const std::string& batchKey) {
    auto& keys = state().coinBatchKeys;
    // The delivered key goes before the final check. With 10 coins under keys for 3 and 7,
    // delivering the 3 leaves 7; were its key still listed, the sum would reach 10 and the key for
    // 7 would be dropped.
    if (!batchKey.empty()) std::erase_if(keys, [&](const CoinBatchKey& k) { return k.batchKey == batchKey; });
    for (std::size_t i = 0; i < logsCoins.size(); ++i) {
        ChildCoinDTO& entry = logsCoins[i];
        if (entry.childId != sent.childId) continue;
        // Subtracts only what was sent: an entry of 6 that grew to 10 during the send keeps 4.
        entry.coins -= sent.coins;
        if (entry.coins <= 0) DeletedLog(logsCoins, static_cast<int>(i));
        break;
    }
    KeepKeysWithinEntries();
}

std::string OfflineLogs::KeyCoinBatch(const ChildCoinDTO& batch) {
    std::string key = NewBatchKey();
    if (key.empty()) {
        Debug::LogWarning("<data><coin> - no random source for a batch key; the batch goes without one");
        return key;
    }
    // Changes memory only. The key must be saved before the request goes out, or a restart would
    // lose it and the same coins would go again under a new key.
    state().coinBatchKeys.push_back({batch.childId, key, batch.coins});
    return key;
}

std::vector<CoinBatchKey> OfflineLogs::CoinBatchKeysOf(std::int64_t childId) {
    std::vector<CoinBatchKey> of;
    for (const CoinBatchKey& k : state().coinBatchKeys)
        if (k.childId == childId) of.push_back(k);
    return of;
}

std::int64_t OfflineLogs::UnkeyedCoinsOf(std::int64_t childId) {
    std::int64_t coins = EntryCoinsOf(childId);
    for (const CoinBatchKey& k : state().coinBatchKeys)
        if (k.childId == childId) coins -= k.coins;
    // An entry of 10 with a key for 6 gives 4. The floor of 0 covers a key noted before its coins
    // have joined the entry.
    return std::max<std::int64_t>(coins, 0);
}

bool OfflineLogs::IsCoinBatchInFlight(const std::string& batchKey) {
    return state().coinKeysInFlight.count(batchKey) > 0;
}

// The amount is counted even when the key is empty, so a replay can still hold back coins that
// only the sum tells it about.
OfflineLogs::CoinsInFlight::CoinsInFlight(const ChildCoinDTO& batch, std::string batchKey)
    : batch_(batch), key_(std::move(batchKey)) {
    state().coinsInFlight[batch_.childId] += batch_.coins;
    if (!key_.empty()) state().coinKeysInFlight.insert(key_);
}

OfflineLogs::CoinsInFlight::~CoinsInFlight() {
    auto& keys = state().coinKeysInFlight;
    // Erasing through the iterator removes one occurrence; erasing by value would also remove the
    // mark of another sender holding the same key.
    if (auto k = keys.find(key_); k != keys.end()) keys.erase(k);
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

// The text is fixed here, so the destructor removes exactly what was inserted even if the caller
// changes its attempt meanwhile.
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

// When nobody is signed in the current account is 0, so a child with a recorded owner does not
// match, while one without a record still does.
bool OfflineLogs::OfCurrentAccount(std::int64_t childId) {
    const auto& owners = state().accountOfChild;
    auto it = owners.find(childId);
    return it == owners.end() || it->second == CurrentAccount();
}

// Equality means equal JSON text. The entry is searched for afresh, not by a remembered position,
// since the queue may have changed during the send; of several equal entries one leaves per
// delivery, and no match changes nothing.
void OfflineLogs::TakeSentAttempt(const ZukaConceptAttemptDTO& sent) {
    const std::string text = TextOf(sent);
    for (std::size_t i = 0; i < logsAttemps.size(); ++i) {
        if (TextOf(logsAttemps[i]) != text) continue;
        DeletedLog(logsAttemps, static_cast<int>(i));
        return;
    }
}

}  // namespace vandoria
