/*
 * Wires the subsystems as the game does, boots and logs in against a loopback server, then checks
 * that each hook reaches its real service. The tests call a hook, or a component that uses one,
 * and look for the effect at the far end: the child's balance, the top bar, the account file, a
 * window, the preferences or the requests the server received. The hooks and managers are static
 * state, so the fixture's constructor has to finish its steps in order before a test body runs.
 * Network work moves on only while frames are run and the web requests are polled.
 */
#include "app/Wiring.h"

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "backend/Endpoints.h"
#include "core/Links.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/navigation/SeasonSwitches.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/OfflineLogs.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "core/view/ViewManager.h"
#include "support/LoopbackServer.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/support/ServicesFixture.h"
#include "util/assets/VFS.h"
#include "util/behaviours/BehaviourSources.h"
#include "util/effects/EffectSources.h"

namespace vandoria {
namespace {

// The parents' screen-time window, counting how often it was shown.
class FakeTimeLimitWindow : public engine::Behaviour, public TimeLimitWindowLink {
public:
    void ShowWindowsTimeLimit() override { ++shown; }
    int shown = 0;
};

class WiringTest : public uitest::ServicesTest {
protected:
    // The server address and the coins reply come before `Boot` and `LogIn`, so whatever those two
    // send already goes to the loopback server.
    WiringTest() {
        engine::Debug::SetLogEnabled(false);
        API::urlServer = server.baseUrl();
        server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
        WireSources();
        Boot();
        LogIn();
    }
    // This body runs before the members are destroyed, so the network is shut down while `server`
    // still exists.
    ~WiringTest() override { engine::WebRequest::Shutdown(); }
    void Settle() {
        // Frames and polls alternate because a routine may need a frame to act on a reply and may
        // then send another request. The limit of 3000 rounds ends the wait if a request never
        // finishes, and the checks after it then fail.
        for (int i = 0; i < 3000 && engine::WebRequest::InFlight() > 0; ++i) {
            Frames(1);
            engine::WebRequest::Poll(5);
        }
        // A request can finish in the last poll, so two more frames let the routine waiting on it
        // go on.
        Frames(2);
    }

    testsupport::LoopbackServer server;
};

TEST_F(WiringTest, EveryHookOfTheLowerSubsystemsIsSet) {
    // The hooks are only tested for being set here, not called; the tests below run several of
    // them.
    const auto& service = Coins::childrenService;
    EXPECT_TRUE(service.currentChildCoins && service.saveAccount && service.saveUserLogs &&
                service.addCoinsAccumulated && service.refreshCoinsIndicator);
    EXPECT_TRUE(ActivityManager::queueAttempt);
    EXPECT_TRUE(ActivityManager::downloadIntelligencesChild);
    EXPECT_TRUE(NuvixScreenTimer::showWindowsTimeLimit);
    EXPECT_TRUE(SyncRoad::applySeasons);
    EXPECT_TRUE(VFS::bundleSource);
    EXPECT_TRUE(EffectSources::randomStrongColor && EffectSources::bundleManagerExists && EffectSources::bundleAsset);
    EXPECT_TRUE(BehaviourSources::text && BehaviourSources::languageCode && BehaviourSources::companionExists &&
                BehaviourSources::companionIsSpeaking && BehaviourSources::companionSay &&
                BehaviourSources::bannerSetDobleLineSize && BehaviourSources::bannerShowMessage &&
                BehaviourSources::playDiscreteClip);
}

// The behaviours read the data store's tables and language and show the companion banner;
// with no world there is no companion to speak.
TEST_F(WiringTest, TheBehavioursReadTheStoresTextsAndShowTheBanner) {
    EXPECT_EQ(BehaviourSources::Text(NuvixMessageType::UI, "ui_yes"), DataManager::GetTextUI("ui_yes"));
    EXPECT_EQ(BehaviourSources::Text(NuvixMessageType::COMPANION, "companion_great"), "Great!");
    EXPECT_EQ(BehaviourSources::Text(NuvixMessageType::PET, "pet_dog_1"), "Dog");
    EXPECT_EQ(BehaviourSources::LanguageCode(), std::string(LanguageName(DataManager::lang)));
    EXPECT_FALSE(BehaviourSources::CompanionExists());
    // These two calls are made with null on purpose. They pass by returning, as no later check
    // looks at their effect.
    BehaviourSources::CompanionSay(nullptr);
    BehaviourSources::PlayDiscreteClip(nullptr);
    // The banner is reached through its link interface, so the test needs nothing of the concrete
    // banner class.
    auto* banner = LinkOf<MessageBannerLink>(ViewManager::instance->bannerCompanion);
    ASSERT_NE(banner, nullptr);
    BehaviourSources::ShowBanner("Look at the tree", 2);
    Frames(2);
    EXPECT_TRUE(banner->IsShowingMessage());
}

// Coins picked up in the world reach the current child's balance, the top bar and the
// account file, and go to the back end in a batch of five.
TEST_F(WiringTest, AWorldCoinIsPaidShownSavedAndSent) {
    auto* coins = engine::GameObject::Create("Coins")->AddComponent<Coins>();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_TRUE(Bar()->coinsIndicator);
    // Five single coins end at 123461, so the child starts from 123456. The fifth coin fills the
    // batch that is then sent.
    for (int i = 0; i < 5; ++i) coins->AddCoinsFromWorld(1);
    EXPECT_EQ(ChildrenManager::CurrentChild()->coins, 123461);
    EXPECT_EQ(Bar()->coinsIndicator->textNumbersCoins->text, "123461");
    Settle();
    // One pair is gathered for each request the server got. A batch gives the single pair {9, 5},
    // child 9 with five coins, while sending coin by coin would give five pairs and fail.
    std::vector<std::pair<std::int64_t, std::int64_t>> sent;
    for (const auto& r : server.requests()) {
        ChildCoinDTO c;
        ASSERT_TRUE(TryParseJson(r.body, c));
        sent.emplace_back(c.childId, c.coins);
    }
    EXPECT_EQ(sent, (std::vector<std::pair<std::int64_t, std::int64_t>>{{9, 5}}));
    // No offline log and a count back at zero show that the batch was delivered and not kept for
    // later.
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    EXPECT_EQ(CoinBatches::coinsAccumulated, 0);

    // What the account file holds after a restart.
    DataManager::instance->zukaUser = {};
    // The account in memory was emptied just before, so the balances below can only come from the
    // file. Child 1 holds the paid coins, and child 0 keeps its 12, which shows that the payment
    // went to the current child alone.
    DataManager::instance->LoadZukaUserData();
    ASSERT_EQ(DataManager::instance->zukaUser.parent.children.size(), 2u);
    EXPECT_EQ(DataManager::instance->zukaUser.parent.children[1].coins, 123461);
    EXPECT_EQ(DataManager::instance->zukaUser.parent.children[0].coins, 12);
}

// After an accepted attempt the host asks for the child's progress again: both languages
// are fetched and the child's records read again.
TEST_F(WiringTest, TheHostsProgressRefreshDownloadsAndReloadsTheChild) {
    for (const char* iso : {"EN", "ES"})
        server.On("GET", std::string("/intelligence/") + iso + "/child/9/la",
                  {200, R"({"intelligences":[{"slug":"LIN","completeness":0.75}],)"
                        R"("learningActivities":[{"slug":"K5_LML_DJG2","completeness":0.5}]})"});
    auto* host = engine::GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    Frames(1);
    // The slug is the one in the canned replies, and it is set before the refresh so the host can
    // find its own record among the downloaded ones.
    ActivityManager::activityToPlay = "K5_LML_DJG2";
    host->RefreshIntelligencesPlataformChild(ActivityManager::ATTEMPS_SENT_FOR::TO_GET_PERCENTAGES);
    // The flag is up as soon as the call returns, before any frame. Otherwise the wait below could
    // end at once, before the download began.
    EXPECT_TRUE(ChildrenManager::DownloadingIntelligences());
    ASSERT_TRUE(StepUntil([] {
        engine::WebRequest::Poll(5);
        return !ChildrenManager::DownloadingIntelligences();
    }));
    // Two requests are one for EN and one for ES, with no repeats.
    EXPECT_EQ(server.requests().size(), 2u);
    for (auto* progress : {&ChildrenManager::inteEN, &ChildrenManager::inteES}) {
        ASSERT_TRUE(progress->has_value());
        ASSERT_EQ((*progress)->intelligences.size(), 1u);
        EXPECT_FLOAT_EQ((*progress)->intelligences[0].completeness, 0.75f);
    }
    // The activity's completeness of 0.5 reaches the host as a percentage, 0.5 * 100 = 50.
    EXPECT_FLOAT_EQ(host->percentegeCompleteness, 50.0f) << "the host hears the end of the download";
}

TEST_F(WiringTest, TheTimeLimitShowsTheParentsWindowAndSeasonsSetTheirSwitches) {
    auto* window = engine::GameObject::Create("TimeLimit")->AddComponent<FakeTimeLimitWindow>();
    // The hook finds the window through the view manager, so the fake is put there before the hook
    // is called.
    ViewManager::instance->uIWindowsTimeLimitAdvice = engine::Ref<engine::Component>(window);
    NuvixScreenTimer::showWindowsTimeLimit();
    EXPECT_EQ(window->shown, 1);

    // The switch starts at 1 so that a write would show. The walk sets EASTER to 0, sets XMAS to 1
    // and stops there, so the 0 given for SCHOOL is not applied and the 1 stays.
    engine::PlayerPrefs::SetInt(SeasonSwitches::EVENT_SCHOOL, 1);
    SyncRoad::applySeasons({{"EASTER", 0}, {"XMAS", 1}, {"SCHOOL", 0}});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SeasonSwitches::EVENT_EASTER), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SeasonSwitches::EVENT_XMAS), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SeasonSwitches::EVENT_SCHOOL), 1);  // after the first enabled one
}

}  // namespace
}  // namespace vandoria
