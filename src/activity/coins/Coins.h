#pragma once
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Pays coins to the current child (the current student in school mode). The host holds
// the single instance (ActivityManager::coins). The balance itself lives in the child's
// record; `coins` is the working copy.
//
// Seam to the children service and the data store, set by the application's wiring (tests
// fill it with their own counters). Each hook may be empty:
//   currentChildCoins     -> the current child's `coins` field, or null without a child;
//                            empty: the record of ChildrenManager::CurrentChild() (the
//                            current student in school mode) inside the account tree
//   saveAccount           -> writes the account file; empty: DataManager::SaveZukaUserData
//                            when a data store exists
//   saveUserLogs          -> writes both offline queues
//   addCoinsAccumulated   -> coinsAccumulated += n, then ReviewCoinsAccumulated()
//   refreshCoinsIndicator -> the top bar's coin indicator shows the balance again
class Coins : public engine::Behaviour {
public:
    struct ChildrenService {
        std::function<int*()> currentChildCoins;
        std::function<bool()> saveAccount;
        std::function<void()> saveUserLogs;
        std::function<void(int)> addCoinsAccumulated;
        std::function<void()> refreshCoinsIndicator;
    };
    struct State {
        ChildrenService childrenService;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline ChildrenService& childrenService = state().childrenService;

    int coins = 0;                // working copy of the child's balance
    int coinsNew = 0;             // random part of the last activity reward
    int coinsWonByPlay = 0;       // what the current activity pays (a free game: its score)
    int coinsWonByBonusTime = 0;  // 5 after a new best time
    int extraCoins = 0;           // coins collected inside an activity, paid with its reward
    int coinsTotalWon = 0;        // the activity's pay plus the record bonus
    int currentAmount = 0;        // balance before a free game's pay
    int targetAmount = 0;         // the activity's pay, counted up by the finish screen

    // The finish of a normal activity: 6 to 14 coins plus extraCoins, paid and saved;
    // extraCoins back to 0. Without a current child nothing is paid.
    void AddCoinsByActivity();
    // The finish of a free game: its score (coinsWonByPlay) paid and saved.
    void AddCoinsWonDirectly();
    // A new best time: 5 more coins paid and saved, the offline queues written. The working
    // copy is not raised; the next indicator refresh reads the new balance.
    void SetBonusCoinsChallenge();
    // Coins won outside activities (1 per coin tile or touched object, 5 per hint, a
    // daily reward's amount): added to the child's balance, shown, saved with the account
    // and handed to the back-end batching; extraCoins back to 0.
    void AddCoinsFromWorld(int n);
    // A price paid in the pet store. False (logged, nothing taken) when the balance does
    // not cover it or the amount is negative.
    bool RemoveCoins(int coinsToRemove);
    // A random amount from 6 to 14.
    static int GetRandomCoins();
    // coinsWonByPlay, coinsWonByBonusTime and coinsNew to 0.
    void Clear();

private:
    // The balance of the child being played, or null (logged with `what`).
    static int* ChildBalance(const char* what);
    static void SaveAccount();
    static void RefreshIndicator();
};

}  // namespace vandoria
