#include "app/Wiring.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/offline/OfflineLogs.h"

namespace vandoria {

void WireSources() {
    // The data store sets the back end's context (SetBackendContext) itself when it wakes.

    // Coins pay the children service's current child and are saved with the account.
    Coins::childrenService.currentChildCoins = []() -> int* {
        ZukaChild* child = ChildrenManager::CurrentChild();
        return child ? &child->coins : nullptr;
    };
    Coins::childrenService.saveAccount = [] {
        return DataManager::instance && DataManager::instance->SaveZukaUserData();
    };
    // Coins won go to the back end in batches; both offline queues are written on request.
    Coins::childrenService.addCoinsAccumulated = [](int coins) {
        CoinBatches::coinsAccumulated += coins;
        CoinBatches::ReviewCoinsAccumulated();
    };
    Coins::childrenService.saveUserLogs = [] { OfflineLogs::SaveUserLogs(); };

    // An attempt that could not be delivered waits in the offline queue for the replay.
    ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO& record) { OfflineLogs::AddLogAttempt(record); };
}

}  // namespace vandoria
