/*
 * Checks how composed cards get their percentage as the mean of their members, which may be unique
 * or other composed cards. Each test fills the host's two lists through the Unique and Composed
 * helpers, runs ProcessComposedAchievementPercentage over them, then reads the results through the
 * shared pointers it kept. List order matters, since a card may come before the members it depends
 * on.
 */
#include "activity/cards/ACComposed.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "activity/host/ActivityManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

class ACComposedTest : public testsupport::EngineTest {
protected:
    ACComposedTest() { host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>(); }

    std::shared_ptr<ACUnique> Unique(const std::string& id, float percentage) {
        auto card = std::make_shared<ACUnique>();
        card->id = id;
        card->achievementPercentage = percentage;
        host->cardsUnique.push_back(card);
        return card;
    }
    std::shared_ptr<ACComposed> Composed(const std::string& id, std::vector<std::string> members) {
        auto card = std::make_shared<ACComposed>(id);
        card->cardsId = std::move(members);
        host->cardsComposed.push_back(card);
        return card;
    }

    ActivityManager* host = nullptr;
};

// An id with no card adds 0 to the sum but still counts in the divisor: (60 + 0) / 2 = 30, not 60.
TEST_F(ACComposedTest, MeanOverEveryMemberIdFoundOrNot) {
    Unique("UAC_A", 60.0f);
    auto c = Composed("CAC_AB", {"UAC_A", "UAC_MISSING"});
    ACComposed::ProcessComposedAchievementPercentage();
    EXPECT_FLOAT_EQ(c->achievementPercentage, 30.0f);
}

TEST_F(ACComposedTest, ComposedMembersAreComputedBeforeTheCardsHoldingThem) {
    // The general card comes first in the list, yet sees its composed members' new values.
    Unique("UAC_Y", 100.0f);
    Unique("UAC_B", 100.0f);
    Unique("UAC_BROWN", 100.0f);
    auto general = Composed("CAC_CCIO", {"CAC_ITCP", "UAC_BROWN"});
    auto itcp = Composed("CAC_ITCP", {"UAC_Y", "UAC_B"});
    auto top = Composed("CAC_TOP", {"CAC_ITCP"});
    ACComposed::ProcessComposedAchievementPercentage();
    EXPECT_FLOAT_EQ(general->achievementPercentage, 100.0f) << "no lag of one answer";
    EXPECT_FLOAT_EQ(itcp->achievementPercentage, 100.0f);
    EXPECT_FLOAT_EQ(top->achievementPercentage, 100.0f) << "a later card sees this pass's value";
    ACComposed::ProcessComposedAchievementPercentage();
    EXPECT_FLOAT_EQ(general->achievementPercentage, 100.0f);
}

// X comes first and asks for Y; Y asks for X, which is still being computed, so it takes X's old
// value 0 and gets 0 / 1 = 0. X then gets (0 + 80) / 2 = 40. Without that stop the two ids would
// wait on each other for ever.
TEST_F(ACComposedTest, ACycleOfIdsEndsWithThePreviousValue) {
    Unique("UAC_A", 80.0f);
    auto x = Composed("CAC_X", {"CAC_Y", "UAC_A"});
    auto y = Composed("CAC_Y", {"CAC_X"});
    ACComposed::ProcessComposedAchievementPercentage();
    EXPECT_FLOAT_EQ(y->achievementPercentage, 0.0f) << "X was being computed: its previous value";
    EXPECT_FLOAT_EQ(x->achievementPercentage, 40.0f);
}

TEST_F(ACComposedTest, BadMemberIdIsLoggedAndAnEmptyCardIsZero) {
    engine::Debug::Capture log;
    Unique("UAC_A", 80.0f);
    auto bad = Composed("CAC_BAD", {"UAC_A", "XAC_A"});
    // With no members the divisor is 0, and 0 / 0 in floats would give NaN, so this card must come
    // out as plain 0.
    auto empty = Composed("CAC_EMPTY", {});
    ACComposed::ProcessComposedAchievementPercentage();
    EXPECT_FLOAT_EQ(bad->achievementPercentage, 40.0f);
    EXPECT_TRUE(log.Contains("<ac> - Problem with id of card is not U or C, review id definition."));
    EXPECT_FALSE(std::isnan(empty->achievementPercentage));
    EXPECT_EQ(empty->achievementPercentage, 0.0f);
    EXPECT_TRUE(log.Contains("<ac> = FINAL PROGRESS FOR CAC_BAD Sum: 80 Count: 2 aP: 40"));
}

}  // namespace
