#pragma once
// The two offline queues of the data store: coin batches and activity attempts that could
// not be sent, each mirrored in an enciphered file of the data folder, waiting for a replay
// (LogsReplay). The queues are process-wide; the files are the data store's
// (DataManager::instance); without a store they stay in memory only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

#include "backend/records/ChildCoinDTO.h"
#include "backend/records/ZukaConceptAttempt.h"

namespace vandoria {

// A part of a child's queued coins that was sent under a key and waits for the back end's
// yes: sent again, it goes under the same key, so a back end that applied it once (its reply
// lost) does not add it twice. Kept in the coin queue's file beside its entries.
struct CoinBatchKey {
    std::int64_t childId = 0;
    std::string batchKey;
    std::int64_t coins = 0;
};
VANDORIA_JSON_RECORD(CoinBatchKey, childId, batchKey, coins)

class OfflineLogs {
public:
    struct State {
        std::vector<ChildCoinDTO> logsCoins;
        std::vector<ZukaConceptAttemptDTO> logsAttemps;
        // Coins per child of the batches being sent outside a replay (not in the files).
        std::map<std::int64_t, std::int64_t> coinsInFlight;
        // Keys of those batches.
        std::multiset<std::string> coinKeysInFlight;
        // The keyed parts of the coin entries, oldest first (kept in the coins file).
        std::vector<CoinBatchKey> coinBatchKeys;
        // Attempts (as their JSON text) being sent outside a replay.
        std::multiset<std::string> attemptsInFlight;
        // The account (parent id) that earned each child's logs; kept in both files.
        std::map<std::int64_t, std::int64_t> accountOfChild;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // At most one entry per child, in the order the children first failed.
    static inline std::vector<ChildCoinDTO>& logsCoins = state().logsCoins;
    // One entry per played activity whose sending failed, in that order.
    static inline std::vector<ZukaConceptAttemptDTO>& logsAttemps = state().logsAttemps;

    // Adds `coins` to the child's entry (or appends one), then saves the coin queue. The
    // entry belongs to the signed-in account (so does AddLogAttempt's).
    static void AddLogInCoinsWon(const ChildCoinDTO& coins);
    // Appends a failed attempt (one with an activity slug; others are refused and logged),
    // then saves the attempt queue.
    static bool AddLogAttempt(const ZukaConceptAttemptDTO& attempt);

    // Write the queues to their files; false (logged) when a file could not be written.
    static bool SaveLogsCoinsWon();
    static bool SaveLogsAttemps();
    static bool SaveUserLogs();
    // Replace a queue by its file's entries when the file exists and reads as a queue; a
    // file that does not read is copied aside ("<name>.damaged", never over an earlier
    // copy) and the queue left unchanged (logged).
    static void LoadLogsCoinsWon();
    static void LoadLogsAttemps();
    static void LoadUserLogs();

    // Either queue has an entry.
    static bool HaveLogs();

    // Removes the entry at `position` when it is inside the list.
    template <class T>
    static void DeletedLog(std::vector<T>& list, int position) {
        engine::Debug::Log("<log> = DeletedLog() in " + std::to_string(position) + " of " +
                           std::to_string(list.size()));
        if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return;
        engine::Debug::Log("<log> FOUND");
        list.erase(list.begin() + position);
    }

    // A coin batch was delivered: `sent.coins` leave the child's entry (which may have grown
    // while the batch was in flight); an entry left with nothing is removed, with its keys.
    // The batch's key (if any) is forgotten.
    static void TakeSentCoins(const ChildCoinDTO& sent, const std::string& batchKey = {});

    // Gives `batch` (coins of the child's entry, or about to join it) a new key of its own,
    // noted for the next save of the coin queue; empty without a random source.
    static std::string KeyCoinBatch(const ChildCoinDTO& batch);
    // The keyed parts of the child's entry, oldest first.
    static std::vector<CoinBatchKey> CoinBatchKeysOf(std::int64_t childId);
    // Coins of the child's entry that no key covers yet.
    static std::int64_t UnkeyedCoinsOf(std::int64_t childId);
    static bool IsCoinBatchInFlight(const std::string& batchKey);
    // An attempt was delivered: the first entry equal to it leaves the queue.
    static void TakeSentAttempt(const ZukaConceptAttemptDTO& sent);

    // A queued coin batch being sent on its own, for as long as the object lives: a replay
    // leaves those coins of the child's entry to it, so no coin goes twice. The batch stays
    // queued until its sender takes it (TakeSentCoins); a sender that never hears back
    // (destroyed, the game closed) leaves it to the next replay.
    class CoinsInFlight {
    public:
        explicit CoinsInFlight(const ChildCoinDTO& batch, std::string batchKey = {});
        ~CoinsInFlight();
        CoinsInFlight(const CoinsInFlight&) = delete;
        CoinsInFlight& operator=(const CoinsInFlight&) = delete;

    private:
        ChildCoinDTO batch_;
        std::string key_;
    };
    // Coins of the child's entry that a batch in flight is sending.
    static std::int64_t CoinsInFlightFor(std::int64_t childId);

    // A queued attempt being sent on its own, for as long as the object lives: a replay skips
    // it. It stays queued until its sender takes it (TakeSentAttempt); a sender that never
    // hears back leaves it to the next replay.
    class AttemptInFlight {
    public:
        explicit AttemptInFlight(const ZukaConceptAttemptDTO& attempt);
        ~AttemptInFlight();
        AttemptInFlight(const AttemptInFlight&) = delete;
        AttemptInFlight& operator=(const AttemptInFlight&) = delete;

    private:
        std::string text_;
    };
    static bool IsAttemptInFlight(const ZukaConceptAttemptDTO& attempt);

    // The signed-in account's parent id; 0 without one.
    static std::int64_t CurrentAccount();
    // The child's logs were earned by the signed-in account. Logs of a child whose account is
    // not known (queued before accounts were kept) count as the signed-in account's.
    static bool OfCurrentAccount(std::int64_t childId);

    // Full paths of the two files; empty without a data store.
    static std::string PathCoins();
    static std::string PathAttempts();
};

}  // namespace vandoria
