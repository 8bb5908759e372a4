// The finish screen on the activity's whole road: launched through the Loader, played,
// finished through the host, then played again or left.
#include <string>

#include <gtest/gtest.h>

#include "activity/cards/AchievementCard.h"
#include "activity/finish/widgets/NewRadialLevelBar.h"
#include "activity/finish/widgets/NewUICoinsIndicator.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"

namespace finishtest {

using namespace engine;
using namespace vandoria;
using FinishTest = activitysupport::ActivityRoadTest;
using activitysupport::FakeCompanion;
namespace {

class FinishRoadTest : public FinishTest {
protected:
    // Fetches the progress anew on every call and returns a pointer into saved_, so a pointer from
    // an earlier call must not be used after another call to this method or to BestSeconds. The
    // result is null when the activity has no entry.
    const ActivityData* Saved() const {
        saved_ = Progress();
        for (const ActivityData& a : saved_.activities)
            if (a.name == bundletest::ACTIVITY) return &a;
        return nullptr;
    }
    // Joins minutes and seconds into one number, so a best time of 0:06 gives 6. An activity
    // without an entry gives -1, which no real time can equal.
    int BestSeconds() const {
        const ActivityData* a = Saved();
        return a ? a->bestTimeMinutes * 60 + a->bestTimeSeconds : -1;
    }
    mutable IntelligenceData saved_;
};

TEST_F(FinishRoadTest, GameLaunchedByCodeIsPaidAndReachesTheFinishScreenThroughTheLoader) {
    Launch();
    EXPECT_EQ(Active(), bundletest::ACTIVITY);
    EXPECT_EQ(ActivityManager::activityIntelligence, "LIN");
    Finish(3.5f);
    EXPECT_EQ(Active(), "NewActivityCompleted");
    EXPECT_EQ(vm->lastScene, bundletest::ACTIVITY) << "through the Loader, from the game";
    // The child starts with 10 coins, so the rest of the balance is what this play paid.
    const int paid = Balance() - 10;
    EXPECT_GE(paid, 6);
    EXPECT_LE(paid, 14);
    NewActivityLevelCompleted* screen = FinishScreen();
    // The time is shown in whole seconds, so 3.5 s of play read as 3.
    EXPECT_EQ(screen->timeText->text, "00:03 s");
    EXPECT_EQ(host->timePlayingInSeconds, 0) << "the screen resets the timer";
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(queued[0].completed);
    EXPECT_EQ(Stage()->coinsIndicator->textNumbersCoins->text, "0");
    // With the passport the statistics show at about 15.75 s, so 17.5 s leave the coin counter
    // nearly 2 s to run up from 0.
    Seconds(12.5f + 5.0f);  // the passport of the stars this play won shows first
    EXPECT_EQ(Stage()->coinsIndicator->textNumbersCoins->text, std::to_string(paid));
}

TEST_F(FinishRoadTest, ExitSavesTheProgressAndReturnsToTheWorld) {
    Screen::SetResolution(1280, 800);  // a tablet
    Launch();
    Finish(3.5f);
    ASSERT_NE(Saved(), nullptr) << "saved while the screen shows: a kill there loses nothing";
    EXPECT_EQ(BestSeconds(), 3);
    // The stats panel comes last, held on the screen; its exit button is tapped.
    auto exitButton = [] {
        GameObject* stats = GameObject::Find("StatsPanel");
        Transform* exit = stats ? stats->transform()->Find("ButtonExit") : nullptr;
        return exit && exit->gameObject()->activeInHierarchy() ? exit->gameObject()->GetComponent<Button>() : nullptr;
    };
    // The limit of 30 s leaves ample room, as the statistics come at about 15.75 s when the
    // passport shows first.
    ASSERT_TRUE(StepUntil([&] { return exitButton() != nullptr; }, 64 * 30)) << "no exit on the finish screen";
    const Rect shown = exitButton()->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_TRUE(Rect(0, 0, Screen::width(), Screen::height()).Contains(shown.center()))
        << "the exit is off the screen: " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
        << " of " << Screen::width() << "x" << Screen::height();
    Tap(exitButton());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));
    ASSERT_NE(Saved(), nullptr);
    EXPECT_TRUE(Saved()->playedFirtsTime);
    EXPECT_EQ(BestSeconds(), 3);
    // Leaving clears the chosen activity, whereas playing again keeps it.
    EXPECT_EQ(ActivityManager::activityToPlay, "");
}

TEST_F(FinishRoadTest, PlayingAgainInTheSameLanguageKeepsTextsAndPreference) {
    Launch();
    Finish(3.5f);
    SharedUI::Attach(*vm);
    auto* banner = dynamic_cast<UICompanionMessage*>(vm->bannerCompanion.get());
    ASSERT_NE(banner, nullptr);
    // The banner has to be showing first, or the check that PlayAgain hides it would pass without
    // proving anything.
    banner->ShowMessage(0.0f);
    // A marker that is no language code: had PlayAgain written the preference, even with the same
    // language, the marker would be gone.
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "untouched");
    const std::string spanish = DataManager::GetTextUI("ui_spanish");
    FinishScreen()->PlayAgain("ES");
    EXPECT_TRUE(log.Contains("LogEvent() child play_again ES"));
    EXPECT_FALSE(banner->IsShowingMessage()) << "the banner hides at once";
    EXPECT_EQ(DataManager::lang, LANGUAGE::ES);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "untouched");
    EXPECT_EQ(DataManager::GetTextUI("ui_spanish"), spanish);
    EXPECT_EQ(ActivityManager::activityToPlay, bundletest::ACTIVITY) << "the same activity";
    EXPECT_EQ(host->coins->coinsTotalWon, 0);
    EXPECT_EQ(host->bar->toWin, 0);
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; }));
    EXPECT_EQ(Active(), bundletest::ACTIVITY);
}

TEST_F(FinishRoadTest, PlayingAgainInTheSecondaryLanguageSwitchesEverythingBeforeTheLoader) {
    Launch();
    Finish(3.5f);
    // No frame is stepped between this call and the checks below, so they see what PlayAgain does
    // by itself before the scene changes.
    FinishScreen()->PlayAgain("EN");
    // Still in the finish scene: the Loader comes at the end of this frame.
    EXPECT_EQ(Active(), "NewActivityCompleted");
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN);
    EXPECT_EQ(FinishScreen()->langAux, LANGUAGE::_null);
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE), "EN");
    EXPECT_EQ(DataManager::GetTextUI("ui_spanish"), "Spanish");
    ASSERT_EQ(host->companionSpecialCongrats.size(), 3u);
    const AudioClipPtr english = LoadAudioClip("Companion/Sounds/Congrats Specials/EN/1_new_record");
    // Compares the sound data and not just a name, so a clip left over from Spanish would be
    // noticed.
    EXPECT_EQ(host->companionSpecialCongrats[0]->samples, english->samples) << "the English record clip";
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; }));

    // An unknown code plays again in English.
    Finish(2.0f);
    FinishScreen()->langAux = LANGUAGE::_null;
    // Put back to Spanish by hand, because English is still set from the first replay and the
    // check below would pass even if the unknown code did nothing.
    DataManager::lang = LANGUAGE::ES;
    FinishScreen()->PlayAgain("XX");
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN);
}

TEST_F(FinishRoadTest, ReplayKeepsTheRecordItBeatSoTheBonusIsPaidOnce) {
    // A first play of 6 s, left to the world: the best time is 0:06.
    Launch();
    Finish(6.5f);
    FinishScreen()->ExitActivity();
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));
    ASSERT_EQ(BestSeconds(), 6);

    // 2 s beats it: paid with the bonus.
    Launch();
    // Taken after Launch and before Finish, so the difference holds only the pay of this one play.
    int before = Balance();
    Finish(2.5f);
    EXPECT_TRUE(host->haveNewRecord);
    EXPECT_EQ(host->coins->coinsWonByBonusTime, 5);
    // Includes the bonus of 5 on top of the activity's 6 to 14 coins, which is why at least 11 are
    // expected below.
    const int firstPay = Balance() - before;

    // Played again from the finish screen in 4 s: slower than 0:02, no second bonus.
    FinishScreen()->PlayAgain("ES");
    // Read right after PlayAgain and before the next game runs. If the 2 s were not saved by then,
    // the replay would be measured against the old 6 s, and its 4 s would earn the bonus again.
    EXPECT_EQ(BestSeconds(), 2) << "the record is kept before the replay";
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; }));
    before = Balance();
    Finish(4.5f);
    EXPECT_FALSE(host->haveNewRecord);
    const int replayPay = Balance() - before;
    EXPECT_GE(replayPay, 6);
    EXPECT_LE(replayPay, 14) << "the activity's pay alone";
    EXPECT_GE(firstPay, 11);
    ASSERT_EQ(queued.size(), 3u) << "one attempt per finished play";

    FinishScreen()->ExitActivity();
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));
    EXPECT_EQ(BestSeconds(), 2);
}

// The header's coin line reads 0 while the stats panel counts the pay; only a new record's
// chest, tapped open and shut by a finger, writes pay + bonus = total into it.
TEST_F(FinishRoadTest, HeaderCoinsReadZeroUntilARecordsChestIsTappedShut) {
    Screen::SetResolution(1280, 800);
    Launch();
    int before = Balance();
    // Slow on purpose: about 8 s leave room for the second play of about 4 s to set a record.
    Finish(8.5f);  // a tablet's rounds take about 3 s
    const int pay = Balance() - before;
    Seconds(12.5f + 5.0f);  // the passport of the first stars, then the stats
    EXPECT_EQ(Stage()->coinsIndicator->textNumbersCoins->text, std::to_string(pay));
    EXPECT_EQ(FinishScreen()->coinText->text, "0") << "no record, no sum";
    FinishScreen()->ExitActivity();
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));

    Launch();
    before = Balance();
    Finish(4.5f);
    ASSERT_TRUE(host->haveNewRecord);
    const int total = Balance() - before;
    // Gives null while the chest is missing or hidden, so the same lookup shows both that it has
    // come and, after the second tap, that it is gone.
    auto chest = [] {
        GameObject* go = GameObject::Find("ChestButton");
        return go && go->activeInHierarchy() ? go->GetComponent<Button>() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return chest() != nullptr; }, 64 * 30)) << "no chest after the record";
    EXPECT_EQ(FinishScreen()->coinText->text, "0");
    Tap(chest());  // opens it, the bonus shows
    Seconds(1.0f);
    EXPECT_EQ(FinishScreen()->coinText->text, "0") << "the sum waits for the chest to close";
    ASSERT_TRUE(chest());
    // The same button is tapped twice: the first tap opens the chest and this one closes it, which
    // is what writes the sum.
    Tap(chest());
    EXPECT_EQ(chest(), nullptr) << "the treasure layer stays";
    // The total already contains the bonus, so the pay is the total less 5: a total of 15 reads
    // "10 + 5 = 15".
    EXPECT_EQ(FinishScreen()->coinText->text, std::to_string(total - 5) + " + 5 = " + std::to_string(total));
}

TEST_F(FinishRoadTest, RingShowsTheBackEndsCompletenessElseTheGeneralCard) {
    SendAttemptsToServer();
    struct Case {
        float completeness;  // the back end's, 0 to 1
        float ring;
    };
    // A completeness of 0 counts as no answer, so the ring takes the 40% of the general card. With
    // 0.6 the back end wins over the card, and the ring shows 0.6 * 100 = 60.
    for (const Case& c : {Case{0.0f, 40.0f}, Case{0.6f, 60.0f}}) {
        // The data store's download: the back end's progress of both languages, then done.
        ActivityManager::downloadIntelligencesChild = [this, c] {
            IntelligenceDataChild es;
            LearningActivityData record;
            record.slug = bundletest::ACTIVITY;
            record.intelligence.slug = "LIN";
            record.completeness = c.completeness;
            es.learningActivities = {record};
            ChildProgressFiles::SaveIntelligenceChildData(es, std::to_string(CHILD), "ES");
            // The second language gets an empty record, so that progress for both is stored before
            // the host is told that the download is done.
            ChildProgressFiles::SaveIntelligenceChildData(IntelligenceDataChild{}, std::to_string(CHILD), "EN");
            host->DoneGetIntelligenceChild();
        };
        Launch();
        auto general = std::make_shared<AchievementCard>();
        general->achievementPercentage = 40.0f;
        host->generalCard = general;
        Finish(3.5f);
        // The progress panel shows at about 2.75 s, so the ring has its target by now.
        Seconds(3.0f);
        ActivityCompletedController* stage = Stage();
        EXPECT_FLOAT_EQ(stage->percentage, c.ring) << c.completeness;
        EXPECT_FLOAT_EQ(stage->radialLevelBar->targetAmount, c.ring) << c.completeness;
        // Both 40% and 60% lie between 33.5 and 66, so either source gives two stars.
        EXPECT_EQ(PlayerPrefs::GetInt("PK3_LLK_DRP 12"), 2);
        // Back to the world, so that the next case is launched from the same place with its own
        // download.
        FinishScreen()->ExitActivity();
        ASSERT_TRUE(StepUntil([] { return Active() == "World"; }));
    }
}

}  // namespace
}  // namespace finishtest
