/*
 * Checks how coins are paid, spent and saved for the current child. Coins reaches the child
 * through the static childrenService hooks; the first fixture points them at its own fields, so
 * its tests can read the balance, the batch, the refresh count and the balance at each save. The
 * last test sets no hooks and goes through real children data in school mode.
 */
#include "activity/coins/Coins.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

using vandoria::Coins;

namespace {

// The children service's side of the seam: one child's balance and the batch.
class CoinsTest : public testsupport::EngineTest {
protected:
    CoinsTest() {
        coins = engine::GameObject::Create("ActivityManager")->AddComponent<Coins>();
        // A pointer is handed out so that Coins changes the fixture's balance directly, and null
        // stands for no current child. The hooks are static while the lambdas hold this, so they
        // can be called only while this fixture lives.
        Coins::childrenService.currentChildCoins = [this]() -> int* { return hasChild ? &childCoins : nullptr; };
        Coins::childrenService.addCoinsAccumulated = [this](int n) { batched.push_back(n); };
        Coins::childrenService.refreshCoinsIndicator = [this] { ++refreshes; };
        Coins::childrenService.saveAccount = [this] {
            // The balance is copied at the moment of the call, so a save made before the coins
            // were added would show the old amount.
            saved.push_back(childCoins);
            return true;
        };
        Coins::childrenService.saveUserLogs = [this] { ++logSaves; };
    }

    Coins* coins = nullptr;
    bool hasChild = true;
    int childCoins = 10;
    std::vector<int> batched;
    int refreshes = 0;
    std::vector<int> saved;  // the balance at each account save
    int logSaves = 0;
};

TEST_F(CoinsTest, ActivityRewardIsSixToFourteenPlusExtraAndSaved) {
    // The fixed seed makes the draws repeatable. With 3 extra coins each round pays 9 to 17, so
    // the balance goes from 10 to between 19 and 27. coinsTotalWon is compared with one round's
    // pay, so it must be replaced and not added up.
    engine::Random::InitState(11);
    for (int round = 0; round < 200; ++round) {
        childCoins = 10;
        coins->extraCoins = 3;
        coins->AddCoinsByActivity();
        ASSERT_GE(coins->coinsNew, 6);
        ASSERT_LE(coins->coinsNew, 14);
        ASSERT_EQ(coins->coinsWonByPlay, coins->coinsNew + 3);
        ASSERT_EQ(coins->targetAmount, coins->coinsWonByPlay);
        ASSERT_EQ(coins->coinsTotalWon, coins->coinsWonByPlay);
        ASSERT_EQ(childCoins, 10 + coins->coinsWonByPlay);
        ASSERT_EQ(coins->coins, childCoins);
        ASSERT_EQ(coins->extraCoins, 0);
        ASSERT_EQ(saved.back(), childCoins) << "the account is saved with the new balance";
    }
}

TEST_F(CoinsTest, FreeGamePaysItsScoreAndRecordAddsFive) {
    struct Case {
        int score;
        bool record;
        int total;
    };
    const Case cases[] = {{7, false, 7}, {7, true, 12}, {0, false, 0}, {0, true, 5}};
    for (const Case& c : cases) {
        childCoins = 20;
        coins->Clear();
        coins->coinsWonByPlay = c.score;
        // Extra coins are dropped on this path, not paid: with score 7 the child goes from 20 to
        // 27, or to 32 with the record, and extraCoins still ends at 0.
        coins->extraCoins = 2;
        coins->AddCoinsWonDirectly();
        EXPECT_EQ(coins->currentAmount, 20);
        EXPECT_EQ(coins->targetAmount, c.score);
        if (c.record) coins->SetBonusCoinsChallenge();
        EXPECT_EQ(coins->coinsTotalWon, c.total) << c.score << " " << c.record;
        EXPECT_EQ(childCoins, 20 + c.total);
        EXPECT_EQ(coins->coinsWonByBonusTime, c.record ? 5 : 0);
        EXPECT_EQ(coins->extraCoins, 0);
        EXPECT_EQ(saved.back(), childCoins);
    }
    EXPECT_EQ(logSaves, 2) << "the record bonus writes the offline queues";
}

TEST_F(CoinsTest, RemoveCoinsRefusesANegativeBalance) {
    struct Case {
        int price;
        bool taken;
        int balance;
    };
    // The rows run on one balance: 10 - 4 = 6, 6 - 6 = 0, then a price of 1 is refused. The price
    // -3 is refused too, as taking it would add coins. Refused prices cause no save, so saved
    // holds 6 and 0.
    const Case cases[] = {{4, true, 6}, {6, true, 0}, {1, false, 0}, {-3, false, 0}};
    childCoins = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(coins->RemoveCoins(c.price), c.taken) << c.price;
        EXPECT_EQ(childCoins, c.balance) << c.price;
        EXPECT_EQ(coins->coins, c.balance) << c.price;
    }
    EXPECT_EQ(saved, (std::vector<int>{6, 0}));
}

TEST_F(CoinsTest, WorldCoinsGoToTheChildAndToTheBatch) {
    // World coins leave the extra ones unpaid but clear them: 10 + 5 = 15, not 18.
    coins->extraCoins = 3;
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(childCoins, 15);
    EXPECT_EQ(coins->coins, 15);
    EXPECT_EQ(coins->extraCoins, 0);
    EXPECT_EQ(refreshes, 1);

    childCoins = 100;  // changed elsewhere (a purchase, a download): the record wins
    coins->AddCoinsFromWorld(1);
    EXPECT_EQ(childCoins, 101);
    EXPECT_EQ(coins->coins, 101);
    EXPECT_EQ(batched, (std::vector<int>{5, 1}));
    EXPECT_EQ(saved, (std::vector<int>{15, 101})) << "world coins are saved with the account";
}

TEST_F(CoinsTest, WithoutAChildNothingIsPaid) {
    engine::Debug::Capture log;
    hasChild = false;
    coins->coins = 7;
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(coins->coins, 7);
    EXPECT_TRUE(batched.empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(log.Contains("<coins>"));
    coins->extraCoins = 2;
    coins->AddCoinsByActivity();
    EXPECT_EQ(coins->extraCoins, 2) << "kept for when a child is there";
    EXPECT_FALSE(coins->RemoveCoins(1));
    EXPECT_TRUE(saved.empty());

    Coins::childrenService = {};  // no children service at all
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(coins->coins, 7);
}

TEST_F(CoinsTest, RandomPayIsSixToFourteen) {
    engine::Random::InitState(3);
    std::set<int> seen;
    // With nine values and 2000 draws a missing one is practically impossible, so the set shows
    // that both ends, 6 and 14, are included.
    for (int i = 0; i < 2000; ++i) seen.insert(Coins::GetRandomCoins());
    EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14}));

    coins->coinsWonByPlay = 12;
    coins->coinsWonByBonusTime = 5;
    coins->coinsNew = 9;
    coins->coinsTotalWon = 17;
    coins->Clear();
    EXPECT_EQ(coins->coinsWonByPlay + coins->coinsWonByBonusTime + coins->coinsNew, 0);
    // The total, 12 + 5 here, outlasts Clear, unlike the three amounts above.
    EXPECT_EQ(coins->coinsTotalWon, 17);
}

// Without a hook the coins go to the children service's current child, which in school
// mode is the current student, not a family child stored under the same preference.
class CoinsDefaultTest : public testsupport::EngineTest {};

TEST_F(CoinsDefaultTest, SchoolModePaysTheCurrentStudent) {
    vandoria::DataManager* dm = nullptr;
    {
        // The inner braces end the batch right after debug is set, so the flag is in place by the
        // time the batch closes.
        engine::AwakeBatch batch(*player);
        dm = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
        dm->debug = true;
    }
    vandoria::ZukaChild child;
    child.childId = 31;
    child.coins = 1;
    // Child and student share the id 31 but start with 1 and 4 coins, so the sums tell which
    // record was paid: 4 + 5 = 9 for the student, while the child keeps 1.
    dm->zukaUser.parent.children = {child};
    vandoria::Student student(31, 6, "", "", "Pupil", 4);
    vandoria::School school;
    school.levels = {vandoria::Level(1, "L", {vandoria::Course("c", "C", {student})})};
    dm->zukaUser.parent.accessLevel = "TEACHER";
    dm->zukaUser.parent.school = school;
    dm->school = school;
    // Called once the parent, access level and school are filled in, since the choice between
    // child and student depends on them.
    vandoria::ChildrenManager::RefreshCurrentChild();

    auto* coins = engine::GameObject::Create("ActivityManager")->AddComponent<Coins>();
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(dm->school->levels[0].courses[0].children[0].coins, 9);
    EXPECT_EQ(dm->zukaUser.parent.children[0].coins, 1);
}

}  // namespace
