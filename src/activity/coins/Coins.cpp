#include "activity/coins/Coins.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include "core/children/ChildrenManager.h"

namespace vandoria {

void Coins::AddCoinsFromWorld(int n) {
    int* balance = childrenService.currentChildCoins ? childrenService.currentChildCoins() : CurrentChildCoins();
    if (!balance) {
        engine::Debug::LogWarning("<coins> - No current child: " + std::to_string(n) + " coins not paid");
        return;
    }
    coins = *balance;
    coins += n;
    *balance = coins;
    if (childrenService.refreshCoinsIndicator) childrenService.refreshCoinsIndicator();
    if (childrenService.addCoinsAccumulated) childrenService.addCoinsAccumulated(n);
    extraCoins = 0;
}

int* Coins::CurrentChildCoins() {
    ZukaChild* child = ChildrenManager::CurrentChild();
    return child ? &child->coins : nullptr;
}

int Coins::GetRandomCoins() { return engine::Random::Range(6, 15); }

void Coins::Clear() {
    coinsWonByPlay = 0;
    coinsWonByBonusTime = 0;
    coinsNew = 0;
}

}  // namespace vandoria
