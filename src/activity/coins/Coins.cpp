/*
 * Pays coins to the current child and takes them away. The payment methods fetch a pointer to the
 * child's live balance through ChildBalance, stop if there is none, write the new amount through
 * it and then save the account. The hooks in childrenService take precedence over the managers
 * when they are set. The object's own fields keep the amounts of the latest payment.
 */
#include "activity/coins/Coins.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(Coins);

int* Coins::ChildBalance(const char* what) {
    int* balance = nullptr;
    // A hook that is set decides alone: if it returns null, ChildrenManager is not asked and
    // nothing is paid.
    if (childrenService.currentChildCoins) {
        balance = childrenService.currentChildCoins();
    } else if (ZukaChild* child = ChildrenManager::CurrentChild()) {
        balance = &child->coins;
    }
    if (!balance) engine::Debug::LogWarning(std::string("<coins> - No current child: ") + what + " not paid");
    return balance;
}

void Coins::SaveAccount() {
    if (childrenService.saveAccount) {
        childrenService.saveAccount();
    } else if (DataManager::instance) {
        DataManager::instance->SaveZukaUserData();
    }
}

void Coins::RefreshIndicator() {
    if (childrenService.refreshCoinsIndicator) childrenService.refreshCoinsIndicator();
}

void Coins::AddCoinsByActivity() {
    int* balance = ChildBalance("activity reward");
    if (!balance) return;
    coins = *balance;
    coinsNew = GetRandomCoins();
    // With a balance of 100, 8 random coins and 5 extra, 13 are won and the balance becomes 113.
    // Clearing extraCoins below keeps them from being paid again.
    coinsWonByPlay = targetAmount = coinsNew + extraCoins;
    coins += coinsWonByPlay;
    coinsTotalWon = coinsWonByPlay;
    extraCoins = 0;
    *balance = coins;
    SaveAccount();
    RefreshIndicator();
}

void Coins::AddCoinsWonDirectly() {
    int* balance = ChildBalance("game score");
    if (!balance) return;
    coins = *balance;
    // coinsWonByPlay must have been set before the call. currentAmount keeps the balance from
    // before the payment, and pending extraCoins are dropped unpaid.
    targetAmount = coinsWonByPlay;
    currentAmount = coins;
    coins += coinsWonByPlay;
    coinsTotalWon = coinsWonByPlay;
    *balance = coins;
    SaveAccount();
    RefreshIndicator();
    extraCoins = 0;
}

void Coins::SetBonusCoinsChallenge() {
    int* balance = ChildBalance("record bonus");
    if (!balance) return;
    // Has to follow a payment made through this object, because the new balance is built from
    // coins, which that payment left equal to the child's balance: 113 becomes 118.
    coinsWonByBonusTime = 5;
    coinsTotalWon += 5;
    *balance = coins + 5;
    SaveAccount();
    if (childrenService.saveUserLogs) childrenService.saveUserLogs();
}

void Coins::AddCoinsFromWorld(int n) {
    // The temporary string lives until the call returns, which is long enough for the warning.
    int* balance = ChildBalance((std::to_string(n) + " coins").c_str());
    if (!balance) return;
    coins = *balance;
    coins += n;
    *balance = coins;
    RefreshIndicator();
    if (childrenService.addCoinsAccumulated) childrenService.addCoinsAccumulated(n);
    extraCoins = 0;
    SaveAccount();
}

bool Coins::RemoveCoins(int coinsToRemove) {
    int* balance = ChildBalance("price");
    if (!balance) return false;
    // A negative price would add coins, so it is refused like one above the balance. A price equal
    // to the balance is accepted and leaves 0.
    if (coinsToRemove < 0 || coinsToRemove > *balance) {
        engine::Debug::LogWarning("<coins> - Cannot remove " + std::to_string(coinsToRemove) + " coins of " +
                                  std::to_string(*balance));
        coins = *balance;
        return false;
    }
    coins = *balance - coinsToRemove;
    *balance = coins;
    SaveAccount();
    return true;
}

int Coins::GetRandomCoins() { return engine::Random::Range(6, 15); }

// Leaves coins, coinsTotalWon and extraCoins alone, so pending extra coins still reach the next
// activity reward.
void Coins::Clear() {
    coinsWonByPlay = 0;
    coinsWonByBonusTime = 0;
    coinsNew = 0;
}

}  // namespace vandoria
