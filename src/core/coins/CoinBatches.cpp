/*
 * Moves earned coins from the running counter into the offline queue and then tries to send them
 * to the back end. Both ways out of the counter, a batch to send and the remainder queued at
 * closing, lower it as they queue, so a coin is counted in one place. Send only decides whether
 * the queued batch is removed or left for the replay.
 */
#include "core/coins/CoinBatches.h"

#include <string>

#include "engine/core/Debug.h"

#include "backend/endpoints/API_Child.h"
#include "core/children/ChildrenManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "util/scene/GetOrAddComponent.h"

using engine::Debug;

namespace vandoria {

void CoinBatches::ReviewCoinsAccumulated() {
    Debug::Log("<childrenmanager><coins> = ReviewCoinsAccumulated() " + std::to_string(coinsAccumulated) +
               " >= " + std::to_string(COINS_ACCUMULATED_LIMIT));
    if (coinsAccumulated < COINS_ACCUMULATED_LIMIT) return;
    Debug::Log("<coins> - Ready Accumulated");
    RefreshCoinsBackend(coinsAccumulated);
}

void CoinBatches::RefreshCoinsBackend(int coins) {
    Debug::Log("<childrenmanager><coins> - RefreshCoinsBackend()");
    const ZukaChild* child = ChildrenManager::CurrentChild();
    if (!child || child->childId == 0) {
        Debug::LogWarning("<coins> - no current child, coins kept accumulated");
        return;
    }
    if (coins <= 0) return;
    // With 7 accumulated, a call for 5 leaves 2 and a call for 7 or more leaves 0, so the counter
    // never goes negative.
    coinsAccumulated = coins >= coinsAccumulated ? 0 : coinsAccumulated - coins;
    const ChildCoinDTO batch{child->childId, coins};
    // Queued, with its key, before it goes: a batch whose answer never comes (the reply lost,
    // the service destroyed, the game closed) waits in the file for the next replay, which
    // sends it again under the same key.
    const std::string key = OfflineLogs::KeyCoinBatch(batch);
    OfflineLogs::AddLogInCoinsWon(batch);
    if (ChildrenManager::instance)
        ChildrenManager::instance->StartCoroutine(Send(*ChildrenManager::instance, batch, key));
}

void CoinBatches::QueueAccumulated() {
    if (!HaveCoinsAccumulated()) return;
    const ZukaChild* child = ChildrenManager::CurrentChild();
    if (!child || child->childId == 0) return;
    OfflineLogs::AddLogInCoinsWon({child->childId, coinsAccumulated});
    coinsAccumulated = 0;
}

// Batch and key come by value because the caller's locals are gone once the coroutine suspends;
// owner is only a reference and must outlive the routine.
engine::Routine CoinBatches::Send(engine::Behaviour& owner, ChildCoinDTO batch, std::string key) {
    const OfflineLogs::CoinsInFlight inFlight(batch, key);
    auto& api = GetOrAddComponent<API_Child>(owner);
    int code = 0;
    co_await API::WFRC(api.PUT_Add_Coins(batch, key), [&code](int c) { code = c; });
    if (code == 1) {
        Debug::Log("<coins> - ADDED COINS ACUMULATED");
        // The save follows the removal, so the file no longer holds the batch for a later replay.
        OfflineLogs::TakeSentCoins(batch, key);
        OfflineLogs::SaveLogsCoinsWon();
        co_return;
    }
    if (code == 41) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
    } else {
        Debug::LogError("<coins> - ERROR - General");
    }
    // The batch stays queued for the replay.
}

}  // namespace vandoria
