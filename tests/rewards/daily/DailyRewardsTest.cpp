// The daily-reward calendar in the houses menu: when a day opens, what a claim pays and
// stores, the day-7 chest, and the cycle drawn from the catalogue.
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include "rewards/daily/DailyRewardDayCardCompound.h"
#include "rewards/daily/DailyRewardDayCardSingle.h"
#include "rewards/daily/DailyRewardsFixture.h"
#include "rewards/daily/UIButtonGifDailyReward.h"
#include "ui/topbar/UIMain.h"
#include "util/images/BuiltInSprite.h"

namespace dailytest {
namespace {

// The whole road: seven days, each on a later server day, then a fresh cycle.
TEST_F(DailyRewardsTest, SevenDaysOfClaimsThenAFreshCycle) {
    StoreCycle(Cycle(), 1);
    const int coinsBefore = Balance();
    for (int day = 1; day <= 7; ++day) {
        ServerTime(NOW + day * (DAY + 1));
        OpenMenu();
        OpenCalendar();
        // Day 1 waits the first-day delay, the others the regular one.
        const float wait = day == 1 ? Manager()->m_dailyRewardsTimer->timeDelayFirst : 3.0f;
        Seconds(wait - 1.0f);
        EXPECT_FALSE(Manager()->canClaim) << "day " << day << " opened early";
        Seconds(1.5f);
        ASSERT_TRUE(Manager()->canClaim) << "day " << day;
        if (day < 7) {
            EXPECT_EQ(Canvas()->cardsSingle[day - 1]->imageBackgroud->color, Canvas()->cardsSingle[0]->green);
        }
        EXPECT_EQ(Canvas()->imgBackgroudButton->color, Canvas()->green);
        auto* gift = dynamic_cast<UIButtonGifDailyReward*>(ViewManager::instance->buttonGifDailyReward.get());
        ASSERT_TRUE(gift);
        EXPECT_TRUE(gift->shadow->activeSelf());

        server.ClearRequests();
        const int balance = Balance();
        TapClaim();
        if (day == 7) {
            // The chest opens, its items show 1 s later, the card is claimed 4 s after that.
            DailyRewardDayCardCompound* chest = Canvas()->cardCompound.get();
            EXPECT_TRUE(chest->imageChest->gameObject()->activeSelf());
            EXPECT_EQ(chest->imageChest->sprite, chest->imgsChests[1]);
            Seconds(0.9f);
            EXPECT_FALSE(chest->itemsModule->activeSelf());
            Seconds(0.2f);
            EXPECT_TRUE(chest->itemsModule->activeSelf());
            EXPECT_FALSE(chest->selectedMode->activeSelf());
            Seconds(3.8f);
            EXPECT_FALSE(chest->selectedMode->activeSelf());
            EXPECT_TRUE(Purchases().empty());
            Seconds(0.3f);
            EXPECT_TRUE(chest->selectedMode->activeSelf());
        }
        Seconds(0.1f);
        const auto purchases = Purchases();
        switch (day) {
            case 1: EXPECT_EQ(Balance(), balance + 20) << "a coin day pays its amount, not the +25 shown"; break;
            case 2: {
                ASSERT_EQ(purchases.size(), 1u);
                const auto body = nlohmann::json::parse(purchases[0].body);
                EXPECT_EQ(body["childId"], 9);
                EXPECT_EQ(body["items"][0]["quantity"], 3) << "the catalogue's quantity";
                EXPECT_EQ(body["items"][0]["itemCatalog"]["price"], 0);
                EXPECT_FLOAT_EQ(PetInventory::itemCatalogs[0].price, 10.0f) << "the store keeps its price";
                EXPECT_EQ(Balance(), balance);
                break;
            }
            case 7:
                EXPECT_EQ(purchases.size(), 2u);
                EXPECT_EQ(Balance(), balance + 100);
                break;
            default: break;
        }
        EXPECT_FALSE(Manager()->canClaim);
        EXPECT_EQ(PlayerPrefs::GetInt("DAILY_REWARD_LAST_UNIX_TIME9"), NOW + day * (DAY + 1));
        EXPECT_EQ(StoredDay(), day < 7 ? day + 1 : 0) << "day " << day;
        Seconds(2.0f);
    }
    EXPECT_EQ(Balance(), coinsBefore + 20 + 30 + 40 + 60 + 100);
    EXPECT_EQ(PlayerPrefs::GetInt("DAILY_FIRST_UNIQUE_DAY_DELAY9"), 1);

    // The next load draws a new cycle from the catalogue, at day 1.
    OpenMenu();
    EXPECT_EQ(StoredDay(), 1);
    const DailyRewardList fresh = Stored();
    ASSERT_GE(fresh.rewards.size(), 8u);
    for (const auto& r : fresh.rewards) EXPECT_FALSE(r.claimed);
    EXPECT_NE(DailyRewardsManager::ListText(fresh), DailyRewardsManager::ListText({Cycle()}));
}

// When the day opens, from the server's clock and the last claim.
TEST_F(DailyRewardsTest, EligibilityByServerTime) {
    struct Case {
        const char* what;
        int lastClaim;    // 0: none stored
        int timeStatus;   // the "/time" reply's status
        float openAfter;  // seconds after the load; < 0: not in this run
    };
    const Case cases[] = {
        {"no claim yet: the first-day delay", 0, 200, 6.0f},
        {"less than a day", NOW - DAY + 100, 200, -1.0f},
        {"exactly a day", NOW - DAY, 200, -1.0f},
        {"more than a day: the regular delay", NOW - DAY - 1, 200, 3.0f},
        {"server down", 0, 503, -1.0f},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        StoreCycle(Cycle(), c.lastClaim ? 2 : 1, c.lastClaim);
        server.On("GET", "/time", {c.timeStatus, "{\"unixtime\": " + std::to_string(NOW) + "}"});
        OpenMenu();
        if (c.openAfter < 0) {
            Seconds(10.0f);
            EXPECT_FALSE(Manager()->canClaim) << c.what;
            EXPECT_EQ(Canvas()->imgBackgroudButton->color, Canvas()->grey) << c.what;
            continue;
        }
        Seconds(c.openAfter - 0.5f);
        EXPECT_FALSE(Manager()->canClaim) << c.what;
        Seconds(1.0f);
        EXPECT_TRUE(Manager()->canClaim) << c.what;
    }
    EXPECT_TRUE(log.Contains("time: Error:")) << "the failed request names its path";
}

// An answer later than the regular delay opens the day at once.
TEST_F(DailyRewardsTest, ALateServerAnswerOpensAtOnce) {
    StoreCycle(Cycle(), 2, NOW - DAY - 10);
    server.On("GET", "/time",
              testsupport::CannedResponse(200, "{\"unixtime\": " + std::to_string(NOW) + "}")
                  .WithDelay(std::chrono::seconds(2)));
    SceneManager::LoadScene("MenuHouses");
    for (int i = 0; i < 4 * 64; ++i) Frames(1);
    ASSERT_GT(WebRequest::InFlight(), 0u) << "the answer came before the delay ran out";
    EXPECT_FALSE(Manager()->canClaim);
    for (int w = 0; w < 600 && WebRequest::InFlight() > 0; ++w) WebRequest::Poll(5);
    Frame();
    EXPECT_TRUE(Manager()->canClaim);
}

// What the item grant's answer does to the day: granted, refused (given again at the next
// opening), expired session.
TEST_F(DailyRewardsTest, ClaimResultsOfAnItemDay) {
    const auto claimDayTwo = [&](int status) {
        server.On("PUT", "/child/items", {status, "{}"});
        server.ClearRequests();
        OpenMenu();
        OpenCalendar();
        Seconds(4.0f);
        ASSERT_TRUE(Manager()->canClaim);
        TapClaim();
        Seconds(0.2f);
        EXPECT_EQ(Purchases().size(), 1u) << status;
    };
    struct Case {
        int status;
        bool advanced;
    };
    for (const Case& c : {Case{200, true}, Case{500, false}}) {
        PlayerPrefs::DeleteAll();
        StoreCycle(Cycle(), 2, NOW - DAY - 1);
        claimDayTwo(c.status);
        EXPECT_EQ(StoredDay(), c.advanced ? 3 : 2) << c.status;
        EXPECT_EQ(Stored().rewards[1].claimed, c.advanced) << c.status;
        EXPECT_EQ(PlayerPrefs::GetInt("DAILY_REWARD_LAST_UNIX_TIME9"), c.advanced ? NOW : NOW - DAY - 1) << c.status;
        // A refused grant shows its card unclaimed again.
        EXPECT_EQ(Canvas()->cardsSingle[1]->selectedMode->activeSelf(), c.advanced) << c.status;
    }
    EXPECT_TRUE(log.Contains("- ERROR - General"));

    // Without a claim time the day opens again at the next start; the reward is given then.
    claimDayTwo(200);
    EXPECT_EQ(StoredDay(), 3);
    EXPECT_TRUE(Stored().rewards[1].claimed);

    PlayerPrefs::DeleteAll();
    StoreCycle(Cycle(), 2, NOW - DAY - 1);
    claimDayTwo(401);
    EXPECT_EQ(StoredDay(), 2);
    EXPECT_TRUE(log.Contains("ShowWindowAdviceExpiredSessio() True"));
}

TEST_F(DailyRewardsTest, NoNetworkAtTheClaimChangesNothing) {
    StoreCycle(Cycle(), 1);
    OpenMenu();
    OpenCalendar();
    Seconds(7.0f);
    ASSERT_TRUE(Manager()->canClaim);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    const int balance = Balance();
    TapClaim();
    Seconds(0.5f);
    EXPECT_TRUE(Manager()->canClaim) << "the claim stays possible";
    EXPECT_EQ(Balance(), balance);
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_TRUE(Canvas()->buttonClaim->interactable);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    TapClaim();
    EXPECT_EQ(Balance(), balance + 20);
    EXPECT_EQ(StoredDay(), 2);
    // The loader stands in for the label for 2 s.
    EXPECT_TRUE(Canvas()->loader->activeSelf());
    EXPECT_FALSE(Canvas()->textClaim->activeSelf());
    Seconds(2.1f);
    EXPECT_FALSE(Canvas()->loader->activeSelf());
}

// Another child's calendar is its own: keys by id, loaded again when the parents' area
// selects that child.
TEST_F(DailyRewardsTest, AnotherChildHasItsOwnCycle) {
    StoreCycle(Cycle(), 4);
    OpenMenu();
    EXPECT_EQ(Manager()->currentDay, 4);
    DataManager::SetZukaChildSet("7");
    ChildrenManager::RefreshCurrentChild();
    Manager()->LoadDailyRewards();
    EXPECT_EQ(Manager()->currentDay, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DAILY_REWARD_CURRENT_DAY7"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("DAILY_REWARD_LOCAL_REWARDS_LIST7"));
    EXPECT_EQ(StoredDay(), 4);
}

// The cards' looks: a claimed card stops pulsing at scale 1; day 7 with two items hides the
// third slot; closing the window lets houses open again.
TEST_F(DailyRewardsTest, CardLooksAndClosing) {
    std::vector<DailyReward> cycle = Cycle();
    cycle.pop_back();  // day 7 with two
    StoreCycle(cycle, 1);
    OpenMenu();
    OpenCalendar();
    EXPECT_TRUE(UIMain::isOpeningDailyReward);
    Seconds(7.0f);
    DailyRewardDayCardSingle* first = Canvas()->cardsSingle[0].get();
    Seconds(0.5f);
    EXPECT_NE(first->transform()->localScale.x, 1.0f) << "the open day pulses";
    DailyRewardDayCardCompound* chest = Canvas()->cardCompound.get();
    ASSERT_EQ(chest->compundedItems.size(), 3u);
    EXPECT_FALSE(chest->compundedItems[2]->gameObject()->activeSelf());
    EXPECT_EQ(chest->compundedItems[1]->textQuantity->text, "+100");
    EXPECT_EQ(first->textQuantity->text, "+25");
    EXPECT_EQ(first->textDayName->text, "Day 1");
    TapClaim();
    EXPECT_TRUE(first->selectedMode->activeSelf());
    EXPECT_EQ(first->transform()->localScale, Vector3(1, 1, 1));
    Frames(5);
    EXPECT_EQ(first->transform()->localScale, Vector3(1, 1, 1));
    ASSERT_TRUE(Tap("CanvasDailyRewards/ButtonClose"));
    EXPECT_FALSE(UIMain::isOpeningDailyReward);
    EXPECT_FALSE(Window()->activeSelf());
}

// The draw: one reward for each of days 1 to 6 from its day's offer, then two or three for
// day 7; a catalogue that leaves a day empty draws nothing.
TEST(DailyRewardsDraw, EachDayFromItsOfferAndDaySevenOfTwoOrThree) {
    DailyRewardList catalogue;
    for (int d = 1; d <= 6; ++d) {
        catalogue.rewards.push_back({"coins", d, d, {d}, false});
        catalogue.rewards.push_back({"pet_all_ball", 1, d, {d, 7}, false});
    }
    catalogue.rewards.push_back({"coins", 99, 99, {7}, false});
    std::set<std::size_t> sizes;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        auto cycle = DailyRewardsManager::Draw(catalogue);
        ASSERT_TRUE(cycle);
        sizes.insert(cycle->rewards.size());
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(cycle->rewards[d - 1].quantity, d);
        for (std::size_t i = 6; i < cycle->rewards.size(); ++i) {
            const auto& days = cycle->rewards[i].days;
            EXPECT_NE(std::find(days.begin(), days.end(), 7), days.end());
        }
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{8, 9}));

    DailyRewardList gap = catalogue;
    std::erase_if(gap.rewards, [](const DailyReward& r) { return r.days.front() == 4; });
    engine::Debug::Capture log;
    EXPECT_FALSE(DailyRewardsManager::Draw(gap));
    EXPECT_TRUE(log.Contains("no reward for day 4"));

    DailyRewardList shortChest;
    for (int d = 1; d <= 7; ++d) shortChest.rewards.push_back({"coins", d, d, {d}, false});
    engine::Random::InitState(3);
    auto cycle = DailyRewardsManager::Draw(shortChest);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->rewards.size(), 7u) << "a day 7 with one reward takes what it has";
}

TEST(DailyRewardsDraw, ADrawOfFiftyGivesThreeAndFiftyOneTwo) {
    EXPECT_EQ(DailyRewardsManager::DaySevenCount(0), 3u);
    EXPECT_EQ(DailyRewardsManager::DaySevenCount(50), 3u);
    EXPECT_EQ(DailyRewardsManager::DaySevenCount(51), 2u);
    EXPECT_EQ(DailyRewardsManager::DaySevenCount(99), 2u);
}

// The built-in catalogue covers every day and offers four for the chest.
TEST(DailyRewardsDraw, TheBuiltInCatalogueCoversEveryDay) {
    auto text = engine::Resources::LoadText(DailyRewardsManager::CATALOGUE);
    ASSERT_TRUE(text);
    DailyRewardList catalogue;
    ASSERT_TRUE(TryParseJson(text->text, catalogue));
    int seven = 0;
    for (const auto& r : catalogue.rewards) seven += std::count(r.days.begin(), r.days.end(), 7);
    EXPECT_EQ(seven, 4);
    engine::Random::InitState(1);
    EXPECT_TRUE(DailyRewardsManager::Draw(catalogue));
    for (const auto& r : catalogue.rewards)
        EXPECT_TRUE(BuiltInSprite::Load(std::string(DailyRewardsManager::PICTURES) + r.id)) << r.id;
}

}  // namespace
}  // namespace dailytest
