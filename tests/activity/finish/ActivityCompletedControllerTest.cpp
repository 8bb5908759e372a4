/*
 * Drives the stage of the finish screen over a host whose state is written by hand, and checks its
 * timeline, stars, sky, portal and spoken question. A test usually stores any earlier stars, calls
 * Finished to fill the host, opens the screen with ShowScreen and then asks Stage() for the
 * controller. PlayerPrefs, the host and static members of ActivityManager and DataManager carry
 * the state between these steps, so what the screen needs must be in place before it opens. Time
 * moves in steps of 1/64 s. The last test parses sky descriptions without any screen.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include "activity/finish/stage/FinishSkies.h"
#include "activity/finish/widgets/NewRadialLevelBar.h"
#include "activity/finish/widgets/NewUICoinsIndicator.h"
#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"

namespace finishtest {

using namespace engine;
using namespace vandoria;
using FinishTest = activitysupport::ActivityRoadTest;
using activitysupport::FakeCompanion;
namespace {

// PlayerPrefs key of the stars: the activity's name, a space and the child's id, here 12. The
// school test spells out the same form with 77, so a new key format has to be changed in both
// places.
constexpr const char* KEY = "PK3_LLK_DRP 12";

class ActivityCompletedControllerTest : public FinishTest {
protected:
    // The host as a finished first play of the activity left it, `progress` % reached.
    void Finished(float progress) {
        ActivityManager::activityToPlay = bundletest::ACTIVITY;
        ActivityManager::activityIntelligence = "LIN";
        ActivityManager::activityFinished = true;
        // A fresh entry drops what an earlier case of the same test left behind. The percentage
        // has to be set after it, because this assignment would wipe it.
        entry = ActivityData(bundletest::ACTIVITY);
        entry.progressActivity = progress;
        // The host is given the address of the fixture's member and not of a local, so the entry
        // is still alive when the screen runs after this method has returned.
        host->activityData = &entry;
        host->coins->targetAmount = 9;
    }
    // Seconds from the screen's first frame until each panel showed.
    std::map<std::string, float> RunTimeline(float seconds) {
        std::map<std::string, float> at;
        ActivityCompletedController* stage = Stage();
        // The clock starts at this call, so frames that ShowScreen has already run are not
        // counted.
        const float start = Time::time();
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            Step();
            // Keeps only the first moment a condition holds. A panel that hides again keeps its
            // entry, and one that never shows has none, which is how the caller recognises a
            // skipped passport.
            auto seen = [&](const char* name, bool shown) {
                if (shown && !at.count(name)) at[name] = Time::time() - start;
            };
            seen("progress", stage->progressAnimator->gameObject()->activeSelf());
            seen("languages", stage->languageAnimator->gameObject()->activeSelf());
            // The language animator gives two marks: its object becoming active, and later its
            // layer 0 reaching the state Minimized.
            seen("minimized", stage->languageAnimator->GetCurrentAnimatorStateInfo(0).IsName("Minimized"));
            seen("passport", stage->passportAnimator->gameObject()->activeSelf());
            seen("stats", stage->statsAnimator->gameObject()->activeSelf());
            seen("grown", stage->companion->transform()->localScale.x >= 1.0f);
        }
        return at;
    }
    ActivityData entry{""};
};

TEST_F(ActivityCompletedControllerTest, TimelineWithAndWithoutThePassport) {
    struct Case {
        int stored;
        bool passport;
        float stats;
    };
    // A result of 50% is worth two stars. With 0 stored they are new, so the passport takes the
    // place at 10.75 s and the statistics wait another 5 s, until 15.75 s. With 2 stored nothing
    // has changed and the statistics come at 10.75 s.
    for (const Case& c : {Case{0, true, 15.75f}, Case{2, false, 10.75f}}) {
        PlayerPrefs::SetInt(KEY, c.stored);
        Finished(50.0f);
        ShowScreen();
        ActivityCompletedController* stage = Stage();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(ActivityCompletedController::actCompletedController.get(), stage) << "registered";
        EXPECT_EQ(stage->companion->transform()->localScale.x, 0.0f);
        EXPECT_FALSE(stage->whiteBG->activeSelf());
        // Has to be read before the timeline runs, or there is no starting point left to compare
        // the moved camera with.
        const Vector3 cameraFrom = stage->cameraTransform->position();
        std::map<std::string, float> at = RunTimeline(20.0f);
        const float frame = 1.0f / 64.0f;
        // Three frames are 3/64 s, about 0.047 s, which allows for the frames between the screen's
        // own start and the first one timed here.
        EXPECT_NEAR(at["grown"], 1.25f, 3 * frame);
        EXPECT_NEAR(at["progress"], 2.75f, 3 * frame);
        EXPECT_NEAR(at["languages"], 5.75f, 3 * frame);
        EXPECT_NEAR(at["minimized"], 7.75f, 3 * frame);
        // count() must come before the index below it, because operator[] of a map inserts a zero
        // for a missing name. A mark that was never reached therefore reads as 0 and fails its
        // EXPECT_NEAR.
        EXPECT_EQ(at.count("passport") == 1, c.passport) << c.stored;
        if (c.passport) EXPECT_NEAR(at["passport"], 10.75f, 3 * frame);
        EXPECT_NEAR(at["stats"], c.stats, 3 * frame) << c.stored;
        EXPECT_TRUE(stage->progressAnimator->GetCurrentAnimatorStateInfo(0).IsName("Minimized"));
        EXPECT_EQ(stage->languageSet->parent(), stage->radialProgressContainer.get());
        EXPECT_EQ(stage->radialLevelBar->targetAmount, 50.0f);
        EXPECT_EQ(stage->coinsIndicator->textNumbersCoins->text, "9");
        if (!c.passport) {
            // 20 s is 9.25 s past the statistics: the 2 s camera, sky and ground have landed.
            const Vector3 end = stage->cameraTransform->position();
            EXPECT_NE(cameraFrom, end);
            EXPECT_NEAR(end.z, stage->cameraZoomOutPosition.z, 1e-4f);
            EXPECT_EQ(stage->ground->color, Color::white());
        }
        // Both cases end with two stars stored: in the first they replace 0, in the second they
        // equal what was there.
        EXPECT_EQ(PlayerPrefs::GetInt(KEY), 2);
    }
}

TEST_F(ActivityCompletedControllerTest, StarsFollowThePercentageAndShowThePassportWhenTheyChange) {
    struct Case {
        int stored;
        float percentage;
        int obtained;
        bool passport;
    };
    const Case cases[] = {
        {0, 50, 2, true},   // first play
        {2, 80, 3, true},   // a better replay
        {2, 50, 2, false},  // the same stars
        {3, 30, 1, true},   // a worse replay replaces them too
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(KEY, c.stored);
        Finished(c.percentage);
        ShowScreen();
        // ShowScreen loads the scene again for each case, so the controller has to be looked up
        // anew; the pointer of the previous round belongs to the replaced screen.
        ActivityCompletedController* stage = Stage();
        // Called directly instead of waiting for the timeline. The method reads the stored stars
        // and then writes the obtained ones over them, so a second call would find its own result
        // and report that as oldStars.
        stage->SetValueCircleBarProgress();
        EXPECT_EQ(stage->oldStars, c.stored);
        EXPECT_EQ(stage->obtainedStars, c.obtained) << c.percentage;
        // The size of the change without its direction: falling from 3 stars to 1 gives 2, and
        // rising from 2 to 3 gives 1.
        EXPECT_EQ(stage->newStars, std::abs(c.obtained - c.stored));
        EXPECT_EQ(stage->showPassportView, c.passport) << c.stored << " " << c.percentage;
        EXPECT_EQ(PlayerPrefs::GetInt(KEY), c.obtained);
    }
    // The edges of the bands: 0.5% already earns a star, 33 and 66 still belong to the lower band,
    // and 33.5 and 66.5 to the next one.
    for (auto [p, stars] :
         {std::pair{0.0f, 0}, {0.5f, 1}, {33.0f, 1}, {33.5f, 2}, {66.0f, 2}, {66.5f, 3}, {100.0f, 3}}) {
        EXPECT_EQ(ActivityManager::GetStartsByPercentage(p), stars) << p;
    }
}

TEST_F(ActivityCompletedControllerTest, PassportAnimatesFromTheStoredStars) {
    PlayerPrefs::SetInt(KEY, 2);
    Finished(80.0f);
    ShowScreen();
    // 13.5 s is 2.75 s after the passport shows and 2.25 s before the statistics would, so the
    // book is on the screen and the star gained by going from 2 to 3 has had time to fade in.
    RunTimeline(13.5f);
    UIPassportBookActivity* book = Stage()->uIPassportBookActivity.get();
    EXPECT_TRUE(book->stars[0]->activeSelf() && book->stars[1]->activeSelf() && book->stars[2]->activeSelf());
    EXPECT_EQ(book->starsFilling[0]->color, book->activeStarColor[1]);
    EXPECT_EQ(book->starsFilling[1]->color, book->activeStarColor[1]);
    EXPECT_EQ(book->starsFilling[2]->color, book->activeStarColor[1]) << "the third fades in";
    EXPECT_EQ(book->coverBackground->color, ViewManager::GetColorIntelligences("LIN"));
}

TEST_F(ActivityCompletedControllerTest, ZeroProgressLeavesTheRingStillAndMissingDataIsReported) {
    Finished(0.0f);
    ShowScreen();
    ActivityCompletedController* stage = Stage();
    stage->SetValueCircleBarProgress();
    EXPECT_FALSE(stage->radialLevelBar->go);
    EXPECT_TRUE(log.Contains("progress of the activity is 0"));

    host->activityData = &entry;
    // Overwrites the entry in place, so the host's pointer now leads to an entry without a name.
    // The controller reports this as missing data although the pointer itself is not null.
    entry = ActivityData("");
    stage->SetValueCircleBarProgress();
    EXPECT_TRUE(log.Contains("<activity> - ActivityManager.instance.activityData NULL"));

    // The entry is still nameless here, yet the message differs, because a missing activity name
    // is reported on its own. Deleting the preferences keeps stars stored by the earlier calls
    // from influencing the passport flag.
    ActivityManager::activityToPlay = "";
    PlayerPrefs::DeleteAll();
    stage->SetValueCircleBarProgress();
    EXPECT_TRUE(log.Contains("<activity> - ActivityManager.activityToPlay NULL"));
    EXPECT_FALSE(stage->showPassportView);
}

TEST_F(ActivityCompletedControllerTest, StarsAreKeptPerStudentInSchoolMode) {
    Student student(77, 6, "", "", "Pupil", 0);
    School school;
    school.levels = {Level(1, "L", {Course("c", "C", {student})})};
    dm->zukaUser.parent.accessLevel = "TEACHER";
    DataManager::schoolMode = true;
    // The school goes both to the parent and to the data store, and both are emptied again below.
    // SetFirstStudent has to follow, since it picks the student from what is there at that moment.
    dm->zukaUser.parent.school = school;
    dm->school = school;
    ChildrenManager::SetFirstStudent();
    ASSERT_NE(ChildrenManager::currentStudent(), nullptr);
    Finished(50.0f);
    EXPECT_EQ(ActivityCompletedController::StarsKey(), "PK3_LLK_DRP 77");
    ShowScreen();
    Stage()->SetValueCircleBarProgress();
    EXPECT_EQ(PlayerPrefs::GetInt("PK3_LLK_DRP 77"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey(KEY)) << "not under the family child";

    dm->zukaUser.parent.school = School();
    dm->school = School();
    // School mode is still on, so with nobody to pick the key comes out empty instead of falling
    // back to the family child 12.
    ChildrenManager::SetFirstStudent();
    ASSERT_EQ(ChildrenManager::CurrentChild(), nullptr);
    EXPECT_EQ(ActivityCompletedController::StarsKey(), "") << "no student, no key";
}

TEST_F(ActivityCompletedControllerTest, SkyKeysBrightenWithoutClampingAndOnlyTheFirstThree) {
    // Two keys are fewer than the method may change, three are exactly as many, and four leave one
    // over that has to stay as it was.
    for (size_t n : {2u, 3u, 4u}) {
        ColorGradient sky;
        const Color colors[] = {Color(0.2f, 0.4f, 0.9f), Color(0.8f, 0.3f, 0.6f), Color(0.1f, 0.9f, 0.5f),
                                Color(0.5f, 0.5f, 0.5f)};
        // Spreads the keys evenly from 0 to 1, so three keys get 0, 0.5 and 1. The divisor n - 1
        // needs at least two keys.
        for (size_t i = 0; i < n; ++i) sky.keys.push_back({static_cast<float>(i) / (n - 1), colors[i]});
        const auto targets = ActivityCompletedController::HighlightTargets(sky);
        ASSERT_EQ(targets.size(), n);
        for (size_t i = 0; i < n; ++i) {
            float h0, s0, v0, h1, s1, v1;
            Color::RGBToHSV(sky.keys[i].color, h0, s0, v0);
            Color::RGBToHSV(targets[i].color, h1, s1, v1);
            EXPECT_EQ(targets[i].time, sky.keys[i].time);
            if (i >= 3) {
                EXPECT_EQ(targets[i].color, sky.keys[i].color) << "key " << i << " of " << n;
                continue;
            }
            // The first key changes more than the next two. Its colour (0.2, 0.4, 0.9) has value
            // 0.9 and saturation 0.7 / 0.9 = 0.778, and ends at value 1.15 and saturation 0.453.
            // The second goes from value 0.8 and saturation 0.625 to 0.95 and 0.45.
            const float ds = i == 0 ? -0.325f : -0.175f, dv = i == 0 ? 0.25f : 0.15f;
            EXPECT_NEAR(v1, v0 + dv, 1e-4f) << i;
            EXPECT_NEAR(s1, std::max(0.0f, s0 + ds) * 1.0f, 2e-2f) << i;
            EXPECT_NEAR(h1, h0, 1e-3f) << i;
        }
        EXPECT_GT(targets[0].color.b, 1.0f) << "value 0.9 + 0.25 is kept above 1";
    }

    Finished(50.0f);
    ShowScreen();
    ActivityCompletedController* stage = Stage();
    ColorGradient twoKeys;
    twoKeys.keys = {{0.0f, Color(0.2f, 0.4f, 0.9f)}, {1.0f, Color(0.8f, 0.3f, 0.6f)}};
    stage->cameraGradient->backgroundGradient = twoKeys;
    stage->StartCoroutine(stage->CameraGradientHighlight());
    // Longer than the 2 s the sky takes, and well before the screen's own timeline reaches the
    // statistics.
    Seconds(2.5f);
    // Computed from the untouched local gradient. Feeding in the live one would brighten the
    // already brightened keys a second time.
    const auto targets = ActivityCompletedController::HighlightTargets(twoKeys);
    const ColorGradient& now = *stage->cameraGradient->backgroundGradient;
    ASSERT_EQ(now.keys.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(now.keys[i].color.r, targets[i].color.r, 1e-4f);
        EXPECT_NEAR(now.keys[i].color.b, targets[i].color.b, 1e-4f);
    }
}

TEST_F(ActivityCompletedControllerTest, CreationPicksOneOfTheSkiesAndItsGround) {
    const auto skies = FinishSkies::Load();
    ASSERT_GE(skies.size(), 2u);
    Finished(50.0f);
    ShowScreen();
    ActivityCompletedController* stage = Stage();
    ASSERT_TRUE(stage->cameraGradient->backgroundGradient);
    bool found = false;
    for (const auto& sky : skies) {
        // Which sky was picked is not known, so a single sky has to match both the ground colour
        // and the number of keys. This holds only early on, because the ground has turned white
        // some time after the statistics.
        found |= sky.groundColor == stage->ground->color &&
                 sky.gradient.keys.size() == stage->cameraGradient->backgroundGradient->keys.size();
    }
    EXPECT_TRUE(found);
}

TEST_F(ActivityCompletedControllerTest, PortalTakesTheWorldsColourAndTheCompanionJumps) {
    auto material = std::make_shared<Material>("Musical");
    material->SetColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    // The material and the world key that selects it are both set before the screen opens, as the
    // portal is already expected to be coloured right after that.
    vm->musical = material;
    dm->keyWorld = "MUS";
    Finished(50.0f);
    ShowScreen();
    ActivityCompletedController* stage = Stage();
    auto* portal = stage->basePortal->GetComponent<Renderer>();
    for (const MaterialPtr& m : portal->materials()) EXPECT_EQ(m->color(), material->color());
    const float startY = stage->companion->transform()->position().y;
    float highest = startY;
    for (int i = 0; i < 64 * 2; ++i) {
        Step();
        // Keeps the peak over 2 s, since the height at the last frame would say little about a
        // jump.
        highest = std::max(highest, stage->companion->transform()->position().y);
    }
    EXPECT_GT(highest, startY + 0.2f) << "pushed up by the jump force";
}

TEST_F(ActivityCompletedControllerTest, RepeatQuestionSpeaksTheCurrentLanguage) {
    SharedUI::Attach(*vm);
    auto* banner = dynamic_cast<UICompanionMessage*>(vm->bannerCompanion.get());
    ASSERT_NE(banner, nullptr);
    Finished(50.0f);
    ShowScreen();
    ActivityCompletedController* stage = Stage();
    struct Case {
        LANGUAGE lang;
        const char* clip;
    };
    for (const Case& c : {Case{LANGUAGE::ES, "repeat_es"}, Case{LANGUAGE::EN, "repeat_en"},
                          Case{LANGUAGE::AR, "repeat_ar"}, Case{LANGUAGE::PT, "repeat_pt"}}) {
        // The language and the loaded texts are separate state, so both are switched before the
        // question is asked.
        DataManager::lang = c.lang;
        DataManager::LoadI18NText("nuvix_" + LanguageLowerName(c.lang));
        stage->RepeatOrExitActivityCompanionBanner();
        EXPECT_TRUE(stage->whiteBG->activeSelf());
        ASSERT_TRUE(stage->audioSource->clip) << c.clip;
        EXPECT_EQ(stage->audioSource->clip->name, c.clip);
        EXPECT_TRUE(stage->audioSource->isPlaying());
        EXPECT_TRUE(banner->IsShowingMessage());
        EXPECT_FALSE(DataManager::GetTextCompanion("companion_repeat_activity_another_language").empty());
    }
    Seconds(10.0f);
    EXPECT_TRUE(banner->IsShowingMessage()) << "no automatic hiding";
}

TEST(FinishSkiesTest, DamagedSkiesAreRefusedWithAReason) {
    const char* bad[] = {
        "",
        "[]",
        R"({"skies": []})",
        R"({"skies": [{"keys": [{"time": 0, "color": "#FFFFFF"}], "ground": "#000000"}]})",
        R"({"skies": [{"keys": [{"time": 0.5, "color": "#FFFFFF"}, {"time": 0.2, "color": "#000000"}], "ground": "#000000"}]})",
        R"({"skies": [{"keys": [{"time": 0, "color": "#FFFFFF"}, {"time": 2, "color": "#000000"}], "ground": "#000000"}]})",
        R"({"skies": [{"keys": [{"time": 0, "color": "white"}, {"time": 1, "color": "#000000"}], "ground": "#000000"}]})",
        R"({"skies": [{"keys": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#000000"}]}]})",
    };
    // In order, the inputs are no text, a list instead of an object, no sky, a sky with a single
    // key, times running backwards, a time above 1, a colour not written as # and digits, and a
    // missing ground.
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(FinishSkies::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The well-formed counterpart, with two keys and a ground. It also shows that the error
    // pointer may be left out.
    auto ok = FinishSkies::Parse(
        R"({"skies": [{"keys": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": "#0000FF"}], "ground": "#00FF00"}]})");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 1u);
    EXPECT_EQ((*ok)[0].groundColor, Color::green());
    EXPECT_EQ((*ok)[0].gradient.keys[1].color, Color::blue());
}

}  // namespace
}  // namespace finishtest
