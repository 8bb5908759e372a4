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
        Coins::childrenService.currentChildCoins = [this]() -> int* { return hasChild ? &childCoins : nullptr; };
        Coins::childrenService.addCoinsAccumulated = [this](int n) { batched.push_back(n); };
        Coins::childrenService.refreshCoinsIndicator = [this] { ++refreshes; };
    }

    Coins* coins = nullptr;
    bool hasChild = true;
    int childCoins = 10;
    std::vector<int> batched;
    int refreshes = 0;
};

TEST_F(CoinsTest, WorldCoinsGoToTheChildAndToTheBatch) {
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

    Coins::childrenService = {};  // no children service at all
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(coins->coins, 7);
}

TEST_F(CoinsTest, RandomPayIsSixToFourteen) {
    engine::Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Coins::GetRandomCoins());
    EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14}));

    coins->coinsWonByPlay = 12;
    coins->coinsWonByBonusTime = 5;
    coins->coinsNew = 9;
    coins->coinsTotalWon = 17;
    coins->Clear();
    EXPECT_EQ(coins->coinsWonByPlay + coins->coinsWonByBonusTime + coins->coinsNew, 0);
    EXPECT_EQ(coins->coinsTotalWon, 17);
}

// Without a hook the coins go to the children service's current child, which in school
// mode is the current student, not a family child stored under the same preference.
class CoinsDefaultTest : public testsupport::EngineTest {};

TEST_F(CoinsDefaultTest, SchoolModePaysTheCurrentStudent) {
    vandoria::DataManager* dm = nullptr;
    {
        engine::AwakeBatch batch(*player);
        dm = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
        dm->debug = true;
    }
    vandoria::ZukaChild child;
    child.childId = 31;
    child.coins = 1;
    dm->zukaUser.parent.children = {child};
    vandoria::Student student(31, 6, "", "", "Pupil", 4);
    vandoria::School school;
    school.levels = {vandoria::Level(1, "L", {vandoria::Course("c", "C", {student})})};
    dm->zukaUser.parent.accessLevel = "TEACHER";
    dm->zukaUser.parent.school = school;
    dm->school = school;
    vandoria::ChildrenManager::RefreshCurrentChild();

    auto* coins = engine::GameObject::Create("ActivityManager")->AddComponent<Coins>();
    coins->AddCoinsFromWorld(5);
    EXPECT_EQ(dm->school->levels[0].courses[0].children[0].coins, 9);
    EXPECT_EQ(dm->zukaUser.parent.children[0].coins, 1);
}

}  // namespace
