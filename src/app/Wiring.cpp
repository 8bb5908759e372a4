#include "app/Wiring.h"

#include "activity/coins/Coins.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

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
}

}  // namespace vandoria
