// One activity's road through the host: the test game is launched through the Loader, its
// options answered by taps, and the activity finished or left; the child's coins, best time,
// cards and progress file follow.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/hud/NuvixCameraDevice.h"

namespace vandoria {
namespace {

const std::string CODE = activitysupport::TEST_GAME;  // LIN

class ActivityRoadTest : public activitysupport::ActivityRoadTest {
protected:
    // The constructor swaps the host's download of the child's progress for a counter, so a test
    // can wait for the request and nothing is fetched.
    ActivityRoadTest() {
        ActivityManager::downloadIntelligencesChild = [this] { ++downloads; };
    }

    // The back end on loopback, the account's token and the data store's concept endpoint.
    void GoOnline() {
        // Comes before the launch in each test that uses it. Tests that skip it take the offline
        // path, where a finished record goes to the queue.
        API::urlServer = server.baseUrl();
        dm->zukaUser.token = {"abc.def", "Bearer"};
        dm->gameObject()->AddComponent<API_Concept>();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void PlayToTheEnd() {
        Launch();
        Finish(3.5f);
    }
    void BackToTheWorld() {
        // A fatal assertion in a helper leaves just the helper: the failure is recorded, but the
        // calling test runs on.
        ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));
    }
    // Loads the saved progress anew on each call, so the tests see what was stored and not what
    // the host holds in memory. "12" is the test child's id.
    IntelligenceData LinProgress() const { return ChildProgressFiles::LoadIntelligenceData("LIN", "12").value(); }

    int downloads = 0;
};

TEST_F(ActivityRoadTest, FinishedActivityPaysOnceAndSavesAtTheFinish) {
    Launch();
    EXPECT_EQ(ActivityManager::activityIntelligence, "LIN");
    EXPECT_FALSE(host->stopTimer);
    AnswerRight();
    AnswerWrong();
    EXPECT_FALSE(ActivityManager::activityFinished);
    Finish(3.5f);

    EXPECT_TRUE(ActivityManager::activityFinished);
    EXPECT_TRUE(host->activityEnded);
    // The child starts with 10 coins, so the difference is this activity's pay. Its exact sum is
    // not fixed here, just its bounds; the checks below hold the host's total and the queued
    // record to the same sum.
    const int paid = Balance() - 10;
    EXPECT_GE(paid, 6);
    EXPECT_LE(paid, 14);
    EXPECT_EQ(host->coins->coinsTotalWon, paid);
    EXPECT_TRUE(host->activityData->playedFirtsTime);
    EXPECT_FALSE(host->haveNewRecord) << "a first finish sets the best time";
    ASSERT_EQ(queued.size(), 1u) << "offline: the record goes to the queue";
    // The test game ends at the second right answer, and a wrong one is recorded without moving it
    // on: right, wrong, then the right one given by Finish make three.
    ASSERT_EQ(queued[0].conceptAttempts.size(), 3u);
    EXPECT_FALSE(queued[0].conceptAttempts[1].success);
    EXPECT_EQ(queued[0].conceptAttempts[1].achievementCardSlug, "UAC_UOSPE");
    EXPECT_EQ(queued[0].learningActivitySlug, CODE);
    EXPECT_EQ(queued[0].child.childId, 12);
    EXPECT_EQ(queued[0].coins, paid);
    // The 3.5 seconds given to Finish are cut to whole seconds; rounding would give 4.
    EXPECT_EQ(queued[0].duration, 3);
    EXPECT_TRUE(queued[0].completed);

    host->DisplayFinishView();  // a second request of the same activity
    EXPECT_EQ(Balance() - 10, paid) << "coins are paid once per activity";

    // The best time is on file while the finish screen shows: a kill there loses nothing.
    const IntelligenceData saved = LinProgress();
    ASSERT_EQ(saved.activities.size(), 1u);
    EXPECT_EQ(saved.activities[0].name, CODE);
    EXPECT_TRUE(saved.activities[0].playedFirtsTime);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    // Closing from the finish screen must not add a second entry for the activity saved at the
    // finish.
    EXPECT_EQ(LinProgress().activities.size(), 1u);
    EXPECT_EQ(ActivityManager::activityToPlay, "");
    EXPECT_EQ(host->bar->toWin, 0);
    BackToTheWorld();

    // The next activity is paid again.
    PlayToTheEnd();
    // The balance still holds the first pay, so whatever lies above it was earned by the second
    // activity.
    EXPECT_GT(Balance() - 10, paid);
}

// The camera sits on an object of its own, unknown to the game, and its fields are set by hand as
// if it were running. The finish has to find it and stop it.
TEST_F(ActivityRoadTest, FinishStopsACameraBackground) {
    Launch();
    engine::GameObject* background = engine::GameObject::Create("Camera background");
    engine::DontDestroyOnLoad(background);  // still there to look at once the finish scene shows
    engine::Ref<NuvixCameraDevice> cam(background->AddComponent<NuvixCameraDevice>());
    // One frame passes first, so the component's start-up comes before the fields set by hand and
    // not after them.
    Step();
    cam->camAvailable = true;
    cam->backCam = "back";
    AnswerRight();
    UntilOption();
    // The second right answer is tapped here instead of through Finish, so the wait below stops as
    // soon as the activity counts as finished.
    Tap(Game()->RightButton());
    ASSERT_TRUE(StepUntil([] { return ActivityManager::activityFinished; }));
    ASSERT_TRUE(cam);
    EXPECT_FALSE(cam->camAvailable);
    EXPECT_EQ(cam->backCam, "");
}

TEST_F(ActivityRoadTest, ATapOnExitBeforeAnyAnswerSavesNothingAndResetsTheTimer) {
    Launch();
    Seconds(2.0f);
    // The timer must have run for the later check of zero to mean anything; half a second is left
    // for a late start.
    EXPECT_GT(host->seconds, 1.5f);
    // The host's exit button, whole inside the top-left corner, tapped.
    auto* exit = host->canvasGroupButtonExit->GetComponent<engine::Button>();
    ASSERT_NE(exit, nullptr);
    const engine::Rect r = exit->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_GE(r.xMin(), 0.0f) << "off the left edge";
    // Screen y grows upwards, so the top edge is the one measured against the height.
    EXPECT_LE(r.yMax(), static_cast<float>(engine::Screen::height())) << "off the top edge";
    Tap(exit);
    EXPECT_TRUE(LinProgress().activities.empty());
    EXPECT_EQ(Balance(), 10);
    // A record reaches the queue some frames after the exit, so an empty queue proves something
    // once they have passed.
    Frames(2);
    EXPECT_TRUE(queued.empty()) << "no answer, no attempt";
    EXPECT_EQ(host->seconds, 0.0f) << "a closed activity's time does not run into the next one";
    EXPECT_EQ(host->timePlayingInSeconds, 0);
    EXPECT_TRUE(host->stopTimer);
    EXPECT_EQ(ActivityManager::activityToPlay, "");
    EXPECT_FALSE(host->playQuestionInActivity);
    BackToTheWorld();
}

TEST_F(ActivityRoadTest, LeavingAfterAnAnswerSavesTheProgress) {
    Launch();
    AnswerWrong();
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
    // One answer is enough for an entry, even a wrong one; compare the exit without an answer,
    // which saves none.
    ASSERT_EQ(LinProgress().activities.size(), 1u);
    EXPECT_EQ(Balance(), 10) << "no pay without a finish";
    Frames(2);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_FALSE(queued[0].completed);
}

TEST_F(ActivityRoadTest, LeavingFromTheGamesOwnEndScreenSkipsTheMidActivitySaving) {
    Launch();
    AnswerRight();
    host->needShowFinishViewInExit = true;  // the game shows its own continue button
    host->CloseCurrentActivity();
    EXPECT_TRUE(LinProgress().activities.empty());
    Frames(2);
    EXPECT_TRUE(queued.empty());
    // The flag holds for one exit. Left set, it would also keep the next activity, launched below,
    // from being saved.
    EXPECT_FALSE(host->needShowFinishViewInExit);
    BackToTheWorld();

    Launch();
    AnswerRight();
    host->CloseCurrentActivity();
    EXPECT_EQ(LinProgress().activities.size(), 1u) << "the next exit saves again";
}

TEST_F(ActivityRoadTest, AttemptsWaitInMemoryUntilAQueueIsSet) {
    // With no queue to take it, the offline record has to be kept in unqueuedAttempts and not
    // dropped.
    ActivityManager::queueAttempt = nullptr;
    PlayToTheEnd();
    Frames(2);
    ASSERT_EQ(ActivityManager::unqueuedAttempts.size(), 1u);
    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    BackToTheWorld();
    ActivityManager::queueAttempt = [this](const ZukaConceptAttemptDTO& a) { queued.push_back(a); };
    PlayToTheEnd();
    Frames(2);
    // One record waited from the first activity and one comes from the second: two in all, and the
    // waiting list is emptied.
    EXPECT_EQ(queued.size(), 2u) << "the waiting record goes first";
    EXPECT_TRUE(ActivityManager::unqueuedAttempts.empty());
}

TEST_F(ActivityRoadTest, OnlineFinishSendsOneAttemptAndFetchesThePercentages) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    PlayToTheEnd();
    ASSERT_TRUE(StepUntil([&] { return downloads > 0; })) << "the percentage upload refreshes the progress";
    // Time for a second upload to arrive, if the host were to send one; without it the count of
    // one below could be read too early.
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], CODE);
    // Nothing was answered before Finish, so the record holds just the two right answers that end
    // the game.
    EXPECT_EQ(body["conceptAttempts"].size(), 2u);
    EXPECT_EQ(body["coins"], host->coins->coinsTotalWon);
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(ActivityManager::needRefreshInteValues) << "sent for the percentages, not for a normal upload";
}

TEST_F(ActivityRoadTest, OnlineFinishShowsTheCompletenessOnceBothLanguagesAreIn) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    PlayToTheEnd();
    ASSERT_TRUE(StepUntil([&] { return downloads > 0; }));
    EXPECT_EQ(host->attempsSentFor, ActivityManager::ATTEMPS_SENT_FOR::TO_NORMAL) << "the later upload's purpose";
    // The data store brings the primary language, then the secondary one, then reports.
    IntelligenceDataChild es;
    LearningActivityData record;
    record.slug = CODE;
    record.intelligence.slug = "LIN";
    record.completeness = 0.75f;
    es.learningActivities = {record};
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(es, "12", "ES"));
    // Saving the data does not change the host's figure by itself; DoneGetIntelligenceChild makes
    // it look.
    EXPECT_EQ(host->percentegeCompleteness, 0.0f);
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceChildData(IntelligenceDataChild{}, "12", "EN"));
    host->DoneGetIntelligenceChild();
    // The secondary language has no record of the activity, so the figure comes from the primary
    // one: 0.75 as a percentage is 75.
    EXPECT_FLOAT_EQ(host->percentegeCompleteness, 75.0f);

    host->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
    BackToTheWorld();
    Launch();
    EXPECT_EQ(host->percentegeCompleteness, 0.0f) << "the next activity does not show this one's";
    host->DoneGetIntelligenceChild();  // a late or normal refresh
    // A completeness of 0.75 was saved above for this same activity, so zero shows that the host
    // ignores a refresh it did not ask for.
    EXPECT_EQ(host->percentegeCompleteness, 0.0f);
}

// One status per run: a refused session sends the game on to the login.
class RefusedUploadTest : public ActivityRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedUploadTest, QueuesTheRecordItSent) {
    GoOnline();
    server.On("PUT", "/attempt", testsupport::CannedResponse(GetParam(), ""));
    PlayToTheEnd();
    ASSERT_TRUE(host->attemptDTO);
    // Changed between the sending and the refusal: the queue must get the record as it was sent,
    // not the host's current one.
    host->attemptDTO->learningActivitySlug = "LATER_RECORD";  // the host moves on
    ASSERT_TRUE(StepUntil([&] { return !queued.empty(); }));
    // Leaves time for a second copy to be queued, which the count below would catch.
    Seconds(0.25f);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].learningActivitySlug, CODE);
}

INSTANTIATE_TEST_SUITE_P(Statuses, RefusedUploadTest, ::testing::Values(401, 500));

TEST_F(ActivityRoadTest, RecordOnlyWhenStrictlyFaster) {
    struct Case {
        int bestMin, bestSec, min, sec;
        bool record;
    };
    // Times compare as a whole, not field by field. Against 1:30, 2:00 is slower although its
    // seconds are fewer, and 0:59 is faster although its seconds are more. An equal time is no
    // record.
    const Case cases[] = {
        {1, 30, 1, 30, false}, {1, 30, 1, 29, true}, {1, 30, 2, 0, false}, {1, 30, 0, 59, true}, {0, 10, 0, 11, false}};
    for (const Case& c : cases) {
        ActivityData entry("X");
        entry.playedFirtsTime = true;
        entry.SetNewRecord(c.bestMin, c.bestSec);
        // The host gets a pointer to a local entry that lives for one turn of the loop, so each
        // turn must set it again before HaveNewRecord.
        host->activityData = &entry;
        host->timePlayingInMinutes = c.min;
        host->timePlayingInSeconds = c.sec;
        // The coin counter is brought level with the child's balance, which a record in an earlier
        // turn has raised by 5.
        host->coins->coins = Balance();
        const int before = Balance();
        EXPECT_EQ(host->HaveNewRecord(), c.record) << c.min << ":" << c.sec;
        EXPECT_EQ(Balance() - before, c.record ? 5 : 0);
        // A record replaces the best time and any other result leaves it as it was; both are
        // compared in seconds, so 1:29 is 89.
        EXPECT_EQ(entry.bestTimeMinutes * 60 + entry.bestTimeSeconds,
                  c.record ? c.min * 60 + c.sec : c.bestMin * 60 + c.bestSec);
    }
    host->CleanDataLastActivity();
}

}  // namespace
}  // namespace vandoria
