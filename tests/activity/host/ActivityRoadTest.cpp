// One activity's road through the host: a small game announces its rounds, answers them,
// and finishes or leaves; the child's coins, best time, cards and progress file follow.
#include <gtest/gtest.h>

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/support/TestGame.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "ui/hud/NuvixCameraDevice.h"

namespace vandoria {
namespace {

constexpr const char* CODE = "K5_LML_DJG2";  // MUS

using activitytest::TestGame;

class ActivityRoadTest : public testsupport::EngineTest {
protected:
    ActivityRoadTest() {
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
    ~ActivityRoadTest() override { engine::WebRequest::Shutdown(); }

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
        TestGame* game = Launch();
        for (int i = 0; i < 3; ++i) game->Answer(true);
    }

    int Balance() const { return dm->zukaUser.parent.children[0].coins; }
    TestGame* Launch() {
        auto* game = engine::GameObject::Create("Game")->AddComponent<TestGame>();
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

TEST_F(ActivityRoadTest, FinishedActivityPaysOnceAndSavesOnLeavingTheFinishScreen) {
    TestGame* game = Launch();
    EXPECT_EQ(ActivityManager::activityIntelligence, "MUS");
    EXPECT_FALSE(host->stopTimer);
    Frames(64 * 3 + 16);  // 3.25 s
    game->Answer(true);
    game->Answer(false);
    game->Answer(true);
    EXPECT_FALSE(ActivityManager::activityFinished);
    game->Answer(true);

    EXPECT_TRUE(ActivityManager::activityFinished);
    EXPECT_TRUE(host->activityEnded);
    EXPECT_TRUE(host->stopTimer);
    const int paid = Balance() - 10;
    EXPECT_GE(paid, 6);
    EXPECT_LE(paid, 14);
    EXPECT_EQ(host->coins->coinsTotalWon, paid);
    EXPECT_EQ(host->timePlayed, 3);
    EXPECT_TRUE(host->activityData->playedFirtsTime);
    EXPECT_FALSE(host->haveNewRecord) << "a first finish sets the best time";
    Frames(2);
    ASSERT_EQ(queued.size(), 1u) << "offline: the record goes to the queue";
    EXPECT_EQ(queued[0].conceptAttempts.size(), 4u);
    EXPECT_EQ(queued[0].learningActivitySlug, CODE);
    EXPECT_EQ(queued[0].child.childId, 12);
    EXPECT_EQ(queued[0].coins, paid);
    EXPECT_EQ(queued[0].duration, 3);
    EXPECT_TRUE(queued[0].completed);

    host->DisplayFinishView();  // a second request of the same activity
    EXPECT_EQ(Balance() - 10, paid) << "coins are paid once per activity";

    // The best time is on file while the finish screen shows: a kill there loses nothing.
    const IntelligenceData saved = Progress();
    ASSERT_EQ(saved.activities.size(), 1u);
    EXPECT_EQ(saved.activities[0].name, CODE);
    EXPECT_TRUE(saved.activities[0].playedFirtsTime);
    EXPECT_EQ(saved.activities[0].bestTimeSeconds, 3);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    EXPECT_EQ(Progress().activities.size(), 1u);
    EXPECT_EQ(ActivityManager::activityToPlay, "");
    EXPECT_EQ(host->bar->toWin, 0);

    // The next activity is paid again.
    game = Launch();
    for (int i = 0; i < 3; ++i) game->Answer(true);
    EXPECT_GT(Balance() - 10, paid);
}

TEST_F(ActivityRoadTest, FinishStopsACameraBackground) {
    auto* cam = engine::GameObject::Create("Camera background")->AddComponent<NuvixCameraDevice>();
    Frames(1);
    cam->camAvailable = true;
    cam->backCam = "back";
    TestGame* game = Launch();
    for (int i = 0; i < 3; ++i) game->Answer(true);
    EXPECT_TRUE(ActivityManager::activityFinished);
    EXPECT_FALSE(cam->camAvailable);
    EXPECT_EQ(cam->backCam, "");
}

TEST_F(ActivityRoadTest, ClosingBeforeAnyAnswerSavesNothingAndResetsTheTimer) {
    Launch();
    Frames(64 * 2);
    EXPECT_GT(host->seconds, 1.5f);
    host->CloseCurrentActivity();
    EXPECT_TRUE(Progress().activities.empty());
    EXPECT_EQ(Balance(), 10);
    Frames(2);
    EXPECT_TRUE(queued.empty()) << "no answer, no attempt";
    EXPECT_EQ(host->seconds, 0.0f) << "a closed activity's time does not run into the next one";
    EXPECT_EQ(host->timePlayingInSeconds, 0);
    EXPECT_TRUE(host->stopTimer);
    EXPECT_EQ(ActivityManager::activityToPlay, "");
    EXPECT_FALSE(host->playQuestionInActivity);
}

TEST_F(ActivityRoadTest, LeavingAfterAnAnswerSavesTheProgress) {
    TestGame* game = Launch();
    game->Answer(true);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
    ASSERT_EQ(Progress().activities.size(), 1u);
    EXPECT_EQ(Balance(), 10) << "no pay without a finish";
    Frames(2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_FALSE(queued[0].completed);
}

TEST_F(ActivityRoadTest, LeavingFromTheGamesOwnEndScreenSkipsTheMidActivitySaving) {
    TestGame* game = Launch();
    game->Answer(true);
    host->needShowFinishViewInExit = true;  // the game shows its own continue button
    host->CloseCurrentActivity();
    EXPECT_TRUE(Progress().activities.empty());
    Frames(2);
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(host->needShowFinishViewInExit);

    game = Launch();
    game->Answer(true);
    host->CloseCurrentActivity();
    EXPECT_EQ(Progress().activities.size(), 1u) << "the next exit saves again";
}

TEST_F(ActivityRoadTest, AttemptsWaitInMemoryUntilAQueueIsSet) {
    ActivityManager::queueAttempt = nullptr;
    PlayToTheEnd();
    Frames(2);
    ASSERT_EQ(ActivityManager::unqueuedAttempts.size(), 1u);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    ActivityManager::queueAttempt = [this](const ZukaConceptAttemptDTO& a) { queued.push_back(a); };
    PlayToTheEnd();
    Frames(2);
    EXPECT_EQ(queued.size(), 2u) << "the waiting record goes first";
    EXPECT_TRUE(ActivityManager::unqueuedAttempts.empty());
}

TEST_F(ActivityRoadTest, OnlineFinishSendsOneAttemptAndFetchesThePercentages) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    PlayToTheEnd();
    ASSERT_TRUE(RunUntil([&] { return downloads > 0; })) << "the percentage upload refreshes the progress";
    Frames(64);
    ASSERT_EQ(server.requests().size(), 1u);
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_EQ(body["learningActivitySlug"], CODE);
    EXPECT_EQ(body["conceptAttempts"].size(), 3u);
    EXPECT_EQ(body["coins"], host->coins->coinsTotalWon);
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(ActivityManager::needRefreshInteValues) << "sent for the percentages, not for a normal upload";
}

TEST_F(ActivityRoadTest, OnlineFinishShowsTheCompletenessOnceBothLanguagesAreIn) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    PlayToTheEnd();
    ASSERT_TRUE(RunUntil([&] { return downloads > 0; }));
    EXPECT_EQ(host->attempsSentFor, ActivityManager::ATTEMPS_SENT_FOR::TO_NORMAL) << "the later upload's purpose";
    // The data store brings the primary language, then the secondary one, then reports.
    IntelligenceDataChild es;
    LearningActivityData record;
    record.slug = CODE;
    record.intelligence.slug = "MUS";
    record.completeness = 0.75f;
    es.learningActivities = {record};
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(es, "12", "ES"));
    EXPECT_EQ(host->percentegeCompleteness, 0.0f);
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(IntelligenceDataChild{}, "12", "EN"));
    host->DoneGetIntelligenceChild();
    EXPECT_FLOAT_EQ(host->percentegeCompleteness, 75.0f);

    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    Launch();
    EXPECT_EQ(host->percentegeCompleteness, 0.0f) << "the next activity does not show this one's";
    host->DoneGetIntelligenceChild();  // a late or normal refresh
    EXPECT_EQ(host->percentegeCompleteness, 0.0f);
}

TEST_F(ActivityRoadTest, RefusedOrFailedUploadQueuesTheRecordItSent) {
    GoOnline();
    for (int status : {401, 500}) {
        queued.clear();
        server.ClearRequests();
        server.On("PUT", "/attempt", testsupport::CannedResponse(status, ""));
        PlayToTheEnd();
        ASSERT_TRUE(host->attemptDTO);
        host->attemptDTO->learningActivitySlug = "LATER_RECORD";  // the host moves on
        ASSERT_TRUE(RunUntil([&] { return !queued.empty(); })) << status;
        Frames(8);
        ASSERT_EQ(queued.size(), 1u) << status;
        EXPECT_EQ(queued[0].learningActivitySlug, CODE) << status;
        host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    }
}

// The game closes while the attempt travels: the next start finds it in the queue file.
TEST_F(ActivityRoadTest, AnAttemptInFlightWhenTheGameClosesIsQueuedAtTheNextStart) {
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
TEST_F(ActivityRoadTest, ABestTimeIsPaidOnceEvenWhenTheFinishScreenIsKilled) {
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
TEST_F(ActivityRoadTest, EveryWholeMinuteTurnsWhateverTheFrameLength) {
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
TEST_F(ActivityRoadTest, AMidActivityRecordCarriesNoCoinsOfTheActivityBefore) {
    PlayToTheEnd();
    ASSERT_GT(host->coins->coinsTotalWon, 0);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    queued.clear();
    TestGame* game = Launch();
    game->Answer(true);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
    Frames(2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].coins, 0);
    EXPECT_FALSE(queued[0].completed);
}

// Answers given with no child selected go to the first child; with no child at all the
// record is dropped, and the log says so.
TEST_F(ActivityRoadTest, AnswersWithoutACurrentChildGoToTheFirstOrAreDroppedAloud) {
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

TEST_F(ActivityRoadTest, RecordOnlyWhenStrictlyFaster) {
    struct Case {
        int bestMin, bestSec, min, sec;
        bool record;
    };
    const Case cases[] = {
        {1, 30, 1, 30, false}, {1, 30, 1, 29, true}, {1, 30, 2, 0, false}, {1, 30, 0, 59, true}, {0, 10, 0, 11, false}};
    for (const Case& c : cases) {
        ActivityData entry("X");
        entry.playedFirtsTime = true;
        entry.SetNewRecord(c.bestMin, c.bestSec);
        host->activityData = &entry;
        host->timePlayingInMinutes = c.min;
        host->timePlayingInSeconds = c.sec;
        host->coins->coins = Balance();
        const int before = Balance();
        EXPECT_EQ(host->HaveNewRecord(), c.record) << c.min << ":" << c.sec;
        EXPECT_EQ(Balance() - before, c.record ? 5 : 0);
        EXPECT_EQ(entry.bestTimeMinutes * 60 + entry.bestTimeSeconds,
                  c.record ? c.min * 60 + c.sec : c.bestMin * 60 + c.bestSec);
    }
    host->CleanDataLastActivity();
}

}  // namespace
}  // namespace vandoria
