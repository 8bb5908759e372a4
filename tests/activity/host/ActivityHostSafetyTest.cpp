// The host keeps a child's work through closes, kills and long frames: attempts queued before
// they travel, the best time on file at the finish, whole minutes carried, coins per activity.
#include <gtest/gtest.h>

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace vandoria {
namespace {

constexpr const char* CODE = "K5_LML_DJG2";  // MUS


// A game of three rounds that uses the activity host directly, without a scene of its own.
class HostOnlyGame : public engine::Behaviour {
public:
    std::string code = "K5_LML_DJG2";  // MUS

    void Start() override {
        ActivityManager* host = ActivityManager::instance;
        host->bar->SetInfo(3, false);
        host->LoadInfoIntelligenceSimulate(code, false);
        host->InitAttemps(code, false);
        host->PlayTimer();
    }
    void Answer(bool success) {
        ActivityManager* host = ActivityManager::instance;
        host->AddAttempt("UAC_RSGRA", "concept", success);
        if (success) host->bar->Increase();
        if (host->bar->Finish()) host->DisplayFinishView();
    }
};

class ActivityHostSafetyTest : public testsupport::EngineTest {
protected:
    ActivityHostSafetyTest() {
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
        coretest::SetOneCurrentChild(*dm, 12, 10);

        auto* go = engine::GameObject::Create("ActivityManager");
        host = go->AddComponent<ActivityManager>();
        host->coins = engine::Ref<Coins>(go->AddComponent<Coins>());
        host->bar = engine::Ref<ActivityBar>(go->AddComponent<ActivityBar>());
        ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO& a) { OfflineLogs::AddLogAttempt(a); };
        ActivityManager::downloadIntelligencesChild = [this] { ++downloads; };
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        Frames(1);
    }
    ~ActivityHostSafetyTest() override { engine::WebRequest::Shutdown(); }

    // The back end on loopback, the account's token and the data store's concept endpoint.
    void GoOnline() {
        API::urlServer = server.baseUrl();
        dm->zukaUser.token = {"abc.def", "Bearer"};
        dm->gameObject()->AddComponent<API_Concept>();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            player->Tick(1.0f / 64.0f);
            if (done()) return true;
            engine::WebRequest::Poll(10);
        }
        return false;
    }
    void PlayToTheEnd() {
        HostOnlyGame* game = Launch();
        for (int i = 0; i < 3; ++i) game->Answer(true);
    }

    int Balance() const { return dm->zukaUser.parent.children[0].coins; }
    HostOnlyGame* Launch() {
        auto* game = engine::GameObject::Create("Game")->AddComponent<HostOnlyGame>();
        Frames(1);
        return game;
    }
    IntelligenceData Progress() const { return ChildProgressFiles::LoadIntelligenceData("MUS", "12").value(); }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
    // The offline attempt queue.
    std::vector<ZukaConceptAttemptDTO>& queued = OfflineLogs::logsAttemps;
    int downloads = 0;
    testsupport::LoopbackServer server;
};

// The game closes while the attempt travels: the next start finds it in the queue file.
TEST_F(ActivityHostSafetyTest, AnAttemptInFlightWhenTheGameClosesIsQueuedAtTheNextStart) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(200, "{}").WithDelay(std::chrono::milliseconds(2000)));
    PlayToTheEnd();
    ASSERT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
    ASSERT_EQ(queued.size(), 1u);
    Restart();
    OfflineLogs::state() = {};
    DataManager::state() = {};
    coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
    ASSERT_EQ(OfflineLogs::logsAttemps.size(), 1u);
    EXPECT_EQ(OfflineLogs::logsAttemps[0].learningActivitySlug, CODE);
    EXPECT_EQ(OfflineLogs::logsAttemps[0].child.childId, 12);
}

// A new best time is paid once: the game killed on the finish screen and played again as
// fast finds the best time already on file.
TEST_F(ActivityHostSafetyTest, ABestTimeIsPaidOnceEvenWhenTheFinishScreenIsKilled) {
    IntelligenceData stored("MUS");
    ActivityData entry(CODE);
    entry.playedFirtsTime = true;
    entry.SetNewRecord(1, 30);
    stored.activities = {entry};
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("MUS", "12", stored));
    PlayToTheEnd();
    EXPECT_TRUE(host->haveNewRecord);
    const int afterFirst = Balance();

    Restart();  // killed on the finish screen
    DataManager::state() = {};
    ActivityManager::state() = {};
    dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
    coretest::SetOneCurrentChild(*dm, 12, afterFirst);
    auto* go = engine::GameObject::Create("ActivityManager");
    host = go->AddComponent<ActivityManager>();
    host->coins = engine::Ref<Coins>(go->AddComponent<Coins>());
    host->bar = engine::Ref<ActivityBar>(go->AddComponent<ActivityBar>());
    Frames(1);
    PlayToTheEnd();
    EXPECT_FALSE(host->haveNewRecord);
    EXPECT_EQ(host->coins->coinsWonByBonusTime, 0);
}

// However long a frame, every whole minute turns: the time is never more than 60 seconds
// into its minute, and a slow play never beats a faster best time.
TEST_F(ActivityHostSafetyTest, EveryWholeMinuteTurnsWhateverTheFrameLength) {
    struct Case {
        float seconds;
        int min, sec;
    };
    const Case cases[] = {{59.5f, 0, 59}, {60.0f, 0, 60}, {61.0f, 1, 1}, {125.0f, 2, 5}, {3601.0f, 60, 1}};
    for (const Case& c : cases) {
        host->ResetTimer();
        host->seconds = c.seconds;
        host->CheckSeconds();
        EXPECT_EQ(host->timePlayingInMinutes, c.min) << c.seconds;
        EXPECT_EQ(host->timePlayingInSeconds, c.sec) << c.seconds;
        EXPECT_EQ(host->minutes * 60.0f + host->seconds, c.seconds) << "no time lost";
    }
    ActivityData entry("X");
    entry.playedFirtsTime = true;
    entry.SetNewRecord(1, 30);
    host->activityData = &entry;
    host->ResetTimer();
    host->seconds = 125.0f;
    host->CheckSeconds();
    EXPECT_FALSE(host->HaveNewRecord()) << "2:05 is slower than 1:30";
    host->CleanDataLastActivity();
}

// A record made in the middle of an activity carries that activity's coins, never the last
// finished one's.
TEST_F(ActivityHostSafetyTest, AMidActivityRecordCarriesNoCoinsOfTheActivityBefore) {
    PlayToTheEnd();
    ASSERT_GT(host->coins->coinsTotalWon, 0);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    queued.clear();
    HostOnlyGame* game = Launch();
    game->Answer(true);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
    Frames(2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].coins, 0);
    EXPECT_FALSE(queued[0].completed);
}

// Answers given with no child selected go to the first child; with no child at all the
// record is dropped, and the log says so.
TEST_F(ActivityHostSafetyTest, AnswersWithoutACurrentChildGoToTheFirstOrAreDroppedAloud) {
    ChildrenManager::state() = {};
    DataManager::SetZukaChildSet("");
    PlayToTheEnd();
    Frames(2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].child.childId, 12);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);

    queued.clear();
    dm->zukaUser.parent.children.clear();
    ChildrenManager::state() = {};
    engine::Debug::Capture log;
    engine::Debug::SetLogEnabled(true);
    PlayToTheEnd();
    Frames(2);
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(log.Count("the attempt of " + std::string(CODE) + " is dropped"), 1u);
}

}  // namespace
}  // namespace vandoria
