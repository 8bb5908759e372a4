#include "core/coins/CoinBatches.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "backend/endpoints/API_Child.h"
#include "core/children/ChildrenManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"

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
    coinsAccumulated = coins >= coinsAccumulated ? 0 : coinsAccumulated - coins;
    const ChildCoinDTO batch{child->childId, coins};
    if (!ChildrenManager::instance) {
        OfflineLogs::AddLogInCoinsWon(batch);
        return;
    }
    auto* api = ChildrenManager::instance->GetComponent<API_Child>();
    if (!api) api = ChildrenManager::instance->gameObject()->AddComponent<API_Child>();
    api->WFR(api->PUT_Add_Coins(batch), [batch](int code) {
        if (code == 1) {
            Debug::Log("<coins> - ADDED COINS ACUMULATED");
            return;
        }
        if (code == 41) {
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
        } else {
            Debug::LogError("<coins> - ERROR - General");
        }
        OfflineLogs::AddLogInCoinsWon(batch);
    });
}

}  // namespace vandoria
