// The stamped passport page the world shows when a played book is touched: made by the world
// manager from its template, filled with the playing child's data and the book's cover,
// animated in five phases on a fixed step, removed after 5 s.
#include "rewards/passport/UIPassportConsumed.h"

#include <cmath>

#include "engine/core/FileIO.h"
#include "engine/platform/ShortDate.h"
#include "engine/scene/Time.h"

#include "backend/records/Student.h"
#include "core/bundles/BundleConstants.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "rewards/passport/PassportFixture.h"
#include "support/LoopbackServer.h"
#include "util/text/UnicodeText.h"
#include "world/manager/WorldLinks.h"
#include "world/manager/WorldManager.h"

namespace passporttest {
namespace {

// The world's day and night, counting the restores of its first ambient light.
class FakeClimate : public Behaviour, public ClimateLink {
public:
    void Refresh() override {}
    bool IsNightHour() const override { return false; }
    void SetInitialRenderSettings() override { ++restored; }
    int restored = 0;
};

// Each test starts with a WorldManager and a counting climate in the scene, so a page can come
// either from a tap on a book in the window or straight from the manager through Travel.
class UIPassportConsumedTest : public PassportTest {
protected:
    UIPassportConsumedTest() {
        GameObject::Create("WorldManager")->AddComponent<WorldManager>();
        climate = GameObject::Create("Climate")->AddComponent<FakeClimate>();
        // One frame runs on the two new components before a test body begins.
        Frames(1);
    }
    // Searches the scene on each call, so null means that no page is there. Code that waits for
    // the page to go has to call this again, because a pointer kept from before says nothing about
    // removal.
    static UIPassportConsumed* Page() { return FindObjectOfType<UIPassportConsumed>(); }
    // A travel view of an activity or a story, as the world makes it.
    UIPassportConsumed* Travel(const PassportHandlerInfo& info, bool activity) {
        WorldManager::instance->CreatePassportTravelView(info, activity);
        return Page();
    }
    // The percentage stays at 50 and the stars are set by hand, so a test can ask for 1, 2 or 3
    // stars without working out a score that gives them.
    static PassportHandlerInfo Info(const std::string& inte, const std::string& act, int stars) {
        PassportHandlerInfo info(inte, act, 50.0f);
        info.numStars = stars;
        return info;
    }
    FakeClimate* climate = nullptr;
};

TEST_F(UIPassportConsumedTest, APlayedBookClosesTheWindowAndShowsThePageForFiveSeconds) {
    // A completeness of 0.5 in a single language is what gives the two stars checked on the cover
    // below.
    Progress(ChildrenManager::inteEN, "PK3_LLV_DVU", "LIN", 0.5f);
    OpenPassport();
    Tap(Book("PK3_LLV_DVU"));
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(grid->createdActivitiesGrid());
    EXPECT_EQ(ViewManager::instance->canvasGroupUIMain->alpha, 0.0f) << "the top bar is hidden";
    UIPassportConsumed* page = Page();
    ASSERT_TRUE(page);
    // The climate is made anew for each test and counts from zero, so 1 means a single restore
    // between the start of the test and the page being up.
    EXPECT_EQ(climate->restored, 1);
    // The page holds both covers and switches on one of them; the activity flag given to the
    // manager decides which.
    EXPECT_TRUE(page->coverActivity->activeSelf());
    EXPECT_FALSE(page->coverStory->activeSelf());
    EXPECT_EQ(page->infoCoverActivity->coverBackground->color, ViewManager::GetColorIntelligences("LIN"));
    EXPECT_EQ(StarsShown(page->infoCoverActivity->stars), 2);
    EXPECT_TRUE(page->infoCoverActivity->icon->gameObject()->activeSelf());
    EXPECT_EQ(page->activityVal->text, ViewManager::GetNameIntelligence("LIN"));
    EXPECT_EQ(WorldManager::instance->slugDestiny, "PK3_LLV_DVU");

    const float shown = Time::time();
    // At 64 frames a second the cap is 384 frames, or 6 s. A page that is never removed therefore
    // ends the loop and fails the next check instead of hanging the test.
    for (int i = 0; i < 64 * 6 && Page(); ++i) Frames(1);
    EXPECT_FALSE(Page());
    EXPECT_NEAR(Time::time() - shown, WorldManager::TIME_DISPLAYED_VIEW_TRAVEL, 2.0f / 64.0f);
}

TEST_F(UIPassportConsumedTest, TheBookletRisesStandsStraightOpensTurnsAndIsStamped) {
    UIPassportConsumed* page = Travel(Info("LIN", "PK3_LLV_DVU", 3), true);
    ASSERT_TRUE(page);
    Frames(1);
    // Read after a single frame, while the shadow and the glow still have their starting sizes;
    // both have grown by the time of the stamp.
    EXPECT_EQ(page->shadowARF->aspectRatio(), 0.001f) << "no shadow at the start";
    EXPECT_EQ(page->bgGlow->localScale, Vector3::zero());
    const float start = Time::time();
    // -1 stands for a moment not seen yet. Each time is written once, and one that never comes
    // stays at -1 and fails its check below.
    float coverOpens = -1, coverGone = -1, stamped = -1;
    Vector3 scaleAtCover;
    Quaternion turnAtCover;
    for (int i = 0; i < 64 * 4 && stamped < 0; ++i) {
        Frames(1);
        // The change of pivot is the sign that the cover starts to open. Scale and rotation must
        // be copied in this same frame, because the book goes from 1.25 back to 1 before the
        // stamp.
        if (coverOpens < 0 && page->cover->pivot() == page->pivots[1]) {
            coverOpens = Time::time() - start;
            scaleAtCover = page->passportBook->localScale;
            turnAtCover = page->passportBook->localRotation;
        }
        if (coverGone < 0 && !page->cover->gameObject()->activeSelf()) coverGone = Time::time() - start;
        // The log line marks the stamp and also ends the loop, so the checks on the final pose
        // read the page in the very frame of the stamp.
        if (stamped < 0 && log.Contains("<passport> >> UIPassportConsumed - stamped")) stamped = Time::time() - start;
    }
    // Straight at 1.25 when the cover starts to open, after the rise and the settle.
    EXPECT_NEAR(coverOpens, 1.5f, 3.0f / 64.0f);
    EXPECT_NEAR(scaleAtCover.x, 1.25f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(turnAtCover, Quaternion::identity()), 0.0f, 0.5f);
    // The cover goes as soon as the page turn has begun.
    EXPECT_NEAR(coverGone, 1.5f + 0.45f + 2.0f / 64.0f, 3.0f / 64.0f);
    // The cover opens from 1.5 s for 0.45 s, so the page turn begins near 1.95 s and about 0.75 s
    // is left for the turn and the stamp.
    EXPECT_NEAR(stamped, 2.7f, 4.0f / 64.0f);
    EXPECT_EQ(page->approvedCG->alpha, 1.0f);
    EXPECT_NEAR(page->approvedSeal->localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(page->passportBook->localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(page->shadowARF->aspectRatio(), page->shadowSizes[1], 1e-3f);
    EXPECT_NEAR(page->bgGlow->localScale.x, 1.5f, 1e-4f);
    // Compared as an angle because a quaternion and its negative are the same rotation, so
    // comparing components could fail on equal poses.
    EXPECT_NEAR(Quaternion::Angle(page->leftPages->localRotation, page->rotations[3]), 0.0f, 0.5f);
    EXPECT_TRUE(page->aSrc->isPlaying() || page->aSrc->clip) << "the stamp sounds";
}

TEST_F(UIPassportConsumedTest, LongFramesStillEndOnTheOpenStampedPage) {
    UIPassportConsumed* page = Travel(Info("LIN", "PK3_LLV_DVU", 3), true);
    // Twelve frames of 0.3 s make 3.6 s: enough for the 2.7 s up to the stamp, yet short of the 5
    // s after which the page is removed and the pointer would be stale.
    for (int i = 0; i < 12 && !log.Contains("UIPassportConsumed - stamped"); ++i) Frames(1, 0.3f);
    ASSERT_TRUE(log.Contains("UIPassportConsumed - stamped"));
    // A 0.3 s frame covers most of a 0.45 s phase, so a phase's end falls inside a frame. The
    // poses must still land on their end values and not stop short or overshoot.
    EXPECT_NEAR(Quaternion::Angle(page->leftPages->localRotation, page->rotations[3]), 0.0f, 0.5f) << "lies flat";
    EXPECT_EQ(page->leftPages->pivot(), page->pivots[1]);
    EXPECT_NEAR(page->passportBook->localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(page->passportBook->anchorMin().y, page->anchorMin[1].y, 1e-5f);
}

TEST_F(UIPassportConsumedTest, ThePageShowsThePlayingChildInEveryLanguage) {
    struct Case {
        LANGUAGE lang;
        const char* age;
    };
    for (const Case& c : {Case{LANGUAGE::EN, "5yrs."}, Case{LANGUAGE::ES, "5 años"}, Case{LANGUAGE::PT, "5 años"},
                          Case{LANGUAGE::AR, "5 años"}}) {
        // Set before the page is made, so that its texts are filled in this language.
        DataManager::lang = c.lang;
        UIPassportConsumed* page = Travel(Info("MAT", "PK3_MLN_SN5", 1), true);
        Frames(1);
        SCOPED_TRACE(std::string(LanguageName(c.lang)));
        EXPECT_EQ(page->birthdayVal->text, c.age);
        EXPECT_EQ(page->nameVal->text, "Luis");
        EXPECT_EQ(page->avatar->color, ViewManager::GetColorByHexadecimal("0088FFff"));
        // Worked out from today's date when the test runs, so the check does not depend on the
        // day.
        EXPECT_EQ(page->dateVal->text, ShortDate::Format(ShortDate::Today(), std::string(LanguageName(c.lang))));
        EXPECT_EQ(page->nameLbl->text, UnicodeText::ToUpper(DataManager::GetTextUI("ui_name")));
        EXPECT_EQ(page->approvedVal->text, UnicodeText::ToUpper(DataManager::GetTextUI("ui_approved")));
        // Page() searches the scene, so the old page has to be gone, with a frame for its removal,
        // before the next language's page is looked up.
        engine::Destroy(page->gameObject());
        Frames(1);
    }
}

TEST_F(UIPassportConsumedTest, InSchoolModeThePageShowsTheCurrentStudent) {
    Student student(77, 6, "22CC88", "", "Marta Ruiz", 0);
    School school;
    school.levels = {Level(1, "L", {Course("c", "C", {student})})};
    DataManager::instance->zukaUser.parent.accessLevel = "TEACHER";
    DataManager::schoolMode = true;
    // The school is stored in both places before SetFirstStudent runs, since there has to be a
    // student to pick.
    DataManager::instance->zukaUser.parent.school = school;
    DataManager::instance->school = school;
    ChildrenManager::SetFirstStudent();
    ASSERT_TRUE(ChildrenManager::currentStudent());
    DataManager::lang = LANGUAGE::EN;
    UIPassportConsumed* page = Travel(Info("LIN", "PK3_LLV_DVU", 1), true);
    Frames(1);
    // Only the first word of "Marta Ruiz" is shown. The name, the age of 6 and the colour all
    // differ from the fixture's child, so a page filled from the wrong source fails.
    EXPECT_EQ(page->nameVal->text, "Marta");
    EXPECT_EQ(page->birthdayVal->text, "6yrs.");
    EXPECT_EQ(page->avatar->color, ViewManager::GetColorByHexadecimal("22CC88ff"));
}

TEST_F(UIPassportConsumedTest, AStoryTravelShowsTheStoryCoverFetchedOnceThenFromTheCache) {
    testsupport::LoopbackServer host;
    BundleConstants::SetEnvironmentUrl(BundleConstants::BuildEnvironment, host.baseUrl());
    DataManager::lang = LANGUAGE::ES;
    // The file name is the story's slug, the language in small letters and "_cover.png", which is
    // why the language is set to ES first.
    const std::string file = "K_NAT_Extinction_Dinosaurs_es_cover.png";
    auto png =
        engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/AssetBundles/Resources/Passports+Covers/" + file);
    ASSERT_TRUE(png);
    host.On("GET", "/Resources/Passports+Covers/" + file, {200, *png, "image/png"});

    UIPassportConsumed* page = Travel(Info("NAT", "K_NAT_Extinction_Dinosaurs", 2), false);
    EXPECT_TRUE(page->coverStory->activeSelf());
    EXPECT_FALSE(page->coverActivity->activeSelf());
    EXPECT_EQ(page->infoCoverStory->nameIntelligence->text, ViewManager::GetNameIntelligence("NAT"));
    EXPECT_TRUE(page->infoCoverStory->iconIntelligence->sprite);
    EXPECT_EQ(StarsShown(page->infoCoverStory->stars), 2);
    // The icon as it is before the download arrives; the wait below ends when the sprite differs
    // from it.
    const auto blank = page->infoCoverStory->icon->sprite;
    ASSERT_TRUE(StepUntil([&] { return page->infoCoverStory->icon->sprite != blank; }, 64 * 5));
    EXPECT_EQ(page->infoCoverStory->icon->sprite->texture->width(), 256);
    EXPECT_EQ(host.requests().size(), 1u);

    UIPassportConsumed* again = Travel(Info("NAT", "K_NAT_Extinction_Dinosaurs", 2), false);
    Frames(2);
    EXPECT_EQ(again->infoCoverStory->icon->sprite->texture->width(), 256);
    EXPECT_EQ(host.requests().size(), 1u) << "the second view reads the cache";
    // The address is static and outlives the test, so it is cleared here; otherwise later tests in
    // the same process would ask a server that has stopped.
    BundleConstants::SetEnvironmentUrl(BundleConstants::BuildEnvironment, std::nullopt);
}

}  // namespace
}  // namespace passporttest
