/*
 * Enters the real world scenes and follows portals and books from the companion's arrival, or from
 * a "Done" message sent in its place, to the handover to the Loader scene. Results are read from
 * shared state: the activity and story to play, the stored player preferences, the captured log
 * and the recorder's call counts. Because that state outlives a scene, it is set before a world is
 * entered, and the language is put back after use. Other tests check how progress, language and
 * the world's material decide what a portal shows.
 */
#include "world/portals/TilePortal.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"

#include "activity/host/ActivityManager.h"
#include "companion/camera/CharCamera.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "core/progress/ChildProgressFiles.h"
#include "ui/hud/UIWorldView.h"
#include "world/loading/HandlerResources.h"
#include "world/portals/StoryToPlay.h"
#include "world/portals/TileBookStory.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Adds lookups by code and a common way into the linguistic world to the world scene fixture.
class TilePortalTest : public worldtest::WorldSceneTest {
protected:
    // Gives the first portal with this code, or null, so callers assert on the result before using
    // it.
    static TilePortal* Portal(const std::string& code) {
        for (auto* p : FindObjectsOfType<TilePortal>())
            if (p->code() == code) return p;
        return nullptr;
    }
    // Books are found by the site they lead to; one that has no tilePortals yet is skipped rather
    // than dereferenced.
    static TileBookStory* Book(const std::string& id) {
        for (auto* b : FindObjectsOfType<TileBookStory>())
            if (b->tilePortals && b->tilePortals->siteToGo == id) return b;
        return nullptr;
    }
    // A missing part reads as hidden, so a false result does not prove that the part exists.
    static bool Shown(const Ref<GameObject>& part) { return part && part->activeSelf(); }
    bool EnterLinguistic() {
        // The activity is static and may still hold the choice of an earlier test or loop pass;
        // the checks for an empty value rely on this reset.
        ActivityManager::activityToPlay = "";
        WorldManager::instance->SetNeedRefreshWorld();
        return Enter("PK_LIN_World", "LIN");
    }
    // Steps until the companion core has placed the companion.
    bool CompanionReady() {
        // The instance is tested first because the core may not exist yet during the early steps.
        return StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; });
    }
};

TEST_F(TilePortalTest, ACompanionWalkingInLeavesForTheActivityThreeSecondsAfterReachingTheCentre) {
    ASSERT_TRUE(EnterLinguistic());
    ASSERT_TRUE(CompanionReady());
    TilePortal* portal = Portal("PK3_LLV_DVU");
    ASSERT_NE(portal, nullptr);
    CompanionWorldAgent* agent = CompanionWorldCore::instance->m_companionWorldAgent.get();
    // Position copied now, since the portal is gone by the time the stored preferences are
    // compared with it.
    const Vector3 target = portal->transform()->position();

    // Standing on the portal before five seconds have passed since the load does nothing.
    agent->GetAgent()->Warp(target + Vector3(0, 0, 0.1f));
    // Subtracting Since() makes 4.5 a mark counted from the load, however long the steps before it
    // took.
    RunFor(4.5f - Since());
    EXPECT_FALSE(portal->isEntering);
    EXPECT_EQ(recorder->Count("HideAll"), 0);
    // Moved three units off before the five seconds are over, so that the portal is later reached
    // by walking and not by already standing on it.
    agent->GetAgent()->Warp(target + Vector3(0, 0, -3.0f));
    RunFor(5.2f - Since());

    // The scene's own follow camera takes the portal's zoom and fade.
    CharCamera* camera = CharCamera::instance;
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->thisCamera.get(), Camera::main());
    ASSERT_FALSE(camera->zoomIn);
    agent->SetAgentDestination(target, nullptr, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return camera->zoomIn; }, 64 * 6)) << "arrived at the centre";
    // The three-second wait is measured from here. If arrival is at 7.0 s, the run below stops at
    // 9.9 s with nothing chosen, and 0.2 s more brings it to 10.1 s, past the limit.
    const float arrived = Time::timeSinceLevelLoad();
    const float sizeAtArrival = camera->thisCamera->orthographicSize;
    EXPECT_TRUE(portal->isEntering);
    EXPECT_TRUE(CompanionWorldCore::instance->m_companionWorldInput->inputDisabled) << "taps no longer walk";
    EXPECT_EQ(recorder->Count("HideAll"), 1);
    EXPECT_GT(Vector3::Distance(portal->playerPositionReturn, target), 0.5f) << "one step back from the portal";
    // Kept for the comparison with last_x_pos, because the portal must not be read after the
    // handover.
    const Vector3 back = portal->playerPositionReturn;
    EXPECT_TRUE(ActivityManager::activityToPlay.empty());

    Debug::Capture log;
    RunFor(arrived + 2.9f - Time::timeSinceLevelLoad());
    EXPECT_TRUE(ActivityManager::activityToPlay.empty()) << "nothing before 3 s";
    EXPECT_FALSE(camera->fadeIn) << "the camera fades out";
    EXPECT_LT(camera->thisCamera->orthographicSize, sizeAtArrival) << "and zooms in";
    RunFor(0.2f);  // the Loader takes over: the portal is gone
    EXPECT_EQ(ActivityManager::activityToPlay, "PK3_LLV_DVU");
    EXPECT_EQ(PlayerPrefs::GetInt("auto_position_companion"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("last_portal_x_pos"), target.x);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("last_portal_z_pos"), target.z);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("last_x_pos"), back.x);
    EXPECT_EQ(PlayerPrefs::GetString("current_world"), "LIN");
    EXPECT_EQ(recorder->Count("PersistCoins"), 1);
    EXPECT_TRUE(log.Contains("<manager> = CallLoaderActivity()"));
    EXPECT_TRUE(GoTo("Loader"));
}

TEST_F(TilePortalTest, TheRoadReportsActivitiesAndMiniGamesApart) {
    // Needed for the icon checks below, which read ActivityManager::instance; it is made once,
    // before the first world is entered, and serves both passes.
    GameObject::Create("ActivityManager")->AddComponent<ActivityManager>();
    const std::pair<const char*, const char*> cases[] = {{"PK3_LLV_DVU", "activity"}, {"PK3_GME_SPI", "mini_game"}};
    for (const auto& [code, kind] : cases) {
        ASSERT_TRUE(EnterLinguistic()) << code;
        TilePortal* portal = Portal(code);
        ASSERT_NE(portal, nullptr) << code;
        Debug::Capture log;
        // Sending the message directly skips the walk, so the three seconds start here and 3.05 s
        // is just enough.
        portal->gameObject()->SendMessage("Done");
        RunFor(3.05f);
        EXPECT_EQ(ActivityManager::activityToPlay, code);
        EXPECT_TRUE(log.Contains("<analytics> = LogEvent() child tile_used tile_portal")) << code;
        // The kind is part of the logged names: PK3_GME_SPI must give "mini_game_played
        // PK3_GME_SPI" here and the screen "mini_game_PK3_GME_SPI" below.
        EXPECT_TRUE(log.Contains(std::string("<analytics> = LogEvent() child ") + kind + "_played " + code));
        EXPECT_TRUE(log.Contains(std::string("<analytics> = LogScreen() ") + kind + "_" + code));
        ASSERT_NE(ActivityManager::instance, nullptr);
        ASSERT_NE(ActivityManager::instance->spriteIconActivity, nullptr) << "the portal's icon for the activity";
        EXPECT_EQ(ActivityManager::instance->spriteIconActivity->name, code);
        // Completes the change of scene before the next pass enters the world again.
        EXPECT_TRUE(GoTo("Loader")) << code;
    }
}

TEST_F(TilePortalTest, PortalsShowPlayedUnplayedOrHourglassFromTheChildsProgress) {
    IntelligenceData arabic("LIN");
    arabic.activities.emplace_back("PK3_LLK_DRP");
    const auto lang = DataManager::lang;
    // The save call takes no language, so the current one is switched to Arabic around it and then
    // restored; the world is entered in the original language.
    DataManager::lang = LANGUAGE::AR;
    ASSERT_TRUE(ChildProgressFiles::SaveIntelligenceData("LIN", "9", arabic));
    DataManager::lang = lang;
    IntelligenceDataChild english;
    LearningActivityData spc, dvu;
    spc.slug = "K_LLV_SPC";
    spc.completeness = 0.5f;
    dvu.slug = "PK3_LLV_DVU";
    dvu.completeness = 0.0f;
    english.learningActivities = {spc, dvu};
    // Set before the world is entered, so the portals find the progress when they load.
    ChildrenManager::inteEN = english;

    TilePortal* before = nullptr;
    ASSERT_TRUE(EnterLinguistic());
    before = Portal("K_LLV_SPC");
    ASSERT_NE(before, nullptr);
    struct Case {
        const char* code;
        bool played, icon, question, haveActivity;
    };
    // An unplayed portal with an activity shows the question instead of its icon. The placeholder
    // is unplayed too, but shows its icon, the hourglass, and no question.
    const Case cases[] = {
        {"PK3_LLK_DRP", true, true, false, true},   // started in Arabic on this device
        {"K_LLV_SPC", true, true, false, true},     // back-end progress
        {"PK3_LLV_DVU", false, false, true, true},  // back-end record without progress
        {"MYACTIVITYID", false, true, false, false},
    };
    for (const auto& c : cases) {
        TilePortal* p = Portal(c.code);
        ASSERT_NE(p, nullptr) << c.code;
        EXPECT_EQ(p->played, c.played) << c.code;
        EXPECT_EQ(Shown(p->iconPortal), c.icon) << c.code;
        EXPECT_EQ(Shown(p->question), c.question) << c.code;
        EXPECT_FALSE(Shown(p->padlock)) << c.code;
        EXPECT_EQ(p->haveActivity, c.haveActivity) << c.code;
    }
    TilePortal* hourglass = Portal("MYACTIVITYID");
    // Checked before indexing, since reading element 0 of an empty list would be undefined.
    ASSERT_FALSE(hourglass->rendererIcon->sharedMaterials.empty());
    ASSERT_NE(hourglass->rendererIcon->sharedMaterials[0], nullptr);
    EXPECT_EQ(hourglass->rendererIcon->sharedMaterials[0]->name, "clock_sand");
    EXPECT_EQ(Portal("PK3_LLK_DRP")->rendererIcon->sharedMaterials[0]->name, "PK3_LLK_DRP");
    EXPECT_EQ(Portal("PK3_LLK_DRP")->gameObject()->transform()->parent(), nullptr) << "portals leave their land";
}

TEST_F(TilePortalTest, AnHourglassPortalShowsTheWindowAndReArmsThreeSecondsAfterItCloses) {
    ASSERT_TRUE(EnterLinguistic());
    RunFor(5.1f - Since());
    TilePortal* portal = Portal("MYACTIVITYID");
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(WorldCompanion::Current()->AgentEnabled());
    // Puts the portal in the state a real arrival leaves it in, so that the later change to false
    // can be seen.
    portal->isEntering = true;
    portal->gameObject()->SendMessage("Done");
    EXPECT_FALSE(WorldCompanion::Current()->AgentEnabled()) << "the companion stops at the centre";
    EXPECT_TRUE(UIWorldView::displayedIncoming);
    EXPECT_TRUE(Shown(portal->iconPortal));
    // Longer than the three-second delay on purpose: the portal still waits, which shows that the
    // countdown begins when the window closes and not at the message.
    RunFor(3.5f);
    EXPECT_TRUE(portal->isEntering) << "waits while the window is shown";
    auto* hud = GameObject::Find("CanvasWorld")->GetComponent<UIWorldView>();
    hud->HideWindowsIncomingActivity();
    EXPECT_FALSE(UIWorldView::displayedIncoming);
    EXPECT_TRUE(WorldCompanion::Current()->AgentEnabled()) << "closing the window gives the walk back";
    // Now counted from the closing: still entering at 2.9 s, sensing again by 3.1 s.
    RunFor(2.9f);
    EXPECT_TRUE(portal->isEntering);
    RunFor(0.2f);
    EXPECT_FALSE(portal->isEntering) << "senses again";
    EXPECT_TRUE(ActivityManager::activityToPlay.empty()) << "no road to an activity";
    EXPECT_FALSE(CharCamera::instance->zoomIn);
}

TEST_F(TilePortalTest, TheBookLeadsIntoItsStory) {
    ASSERT_TRUE(EnterLinguistic());
    TileBookStory* book = Book("PK_LIN_First_Day_School");
    ASSERT_NE(book, nullptr);
    Debug::Capture log;
    book->gameObject()->SendMessage("Done");
    RunFor(2.9f);
    // The story id changes only with the handover, so just before three seconds it still has its
    // default.
    EXPECT_EQ(StoryToPlay::idStory, StoryToPlay::DEFAULT_STORY);
    RunFor(0.2f);
    EXPECT_EQ(StoryToPlay::idStory, "PK_LIN_First_Day_School");
    // For a book the activity is the fixed word "Story"; which story to play travels separately in
    // idStory.
    EXPECT_EQ(ActivityManager::activityToPlay, "Story");
    EXPECT_TRUE(log.Contains("<analytics> = LogEvent() child story_played PK_LIN_First_Day_School"));
    EXPECT_EQ(PlayerPrefs::GetInt("auto_position_companion"), 1);
    EXPECT_TRUE(GoTo("Loader"));
}

TEST_F(TilePortalTest, ArabicHidesTheThreeLetterTracingPortalsAndBackAgain) {
    WorldManager::instance->SetNeedRefreshWorld();
    ASSERT_TRUE(Enter("PK_KIN_World", "KIN"));
    const char* hidden[] = {"K5_LKL_UCL", "K5_LKL_LCL", "PK3_LKV_TVL"};
    std::vector<TilePortal*> tracing;
    // The pointers are collected while the portals are still shown and are reused after hiding, so
    // no lookup has to find an inactive object.
    for (const char* code : hidden) tracing.push_back(Portal(code));
    TilePortal* other = Portal("PK3_LKV_TVU");
    ASSERT_NE(other, nullptr);
    // These checks come before the language is changed, because a failed assertion leaves the test
    // at once and would skip the line that restores it.
    for (auto* p : tracing) ASSERT_NE(p, nullptr);
    const auto lang = DataManager::lang;
    DataManager::lang = LANGUAGE::AR;
    // One frame is enough for the portals to follow the new language, without entering the world
    // again.
    Frames(1);
    for (auto* p : tracing) EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    DataManager::lang = LANGUAGE::ES;
    Frames(1);
    for (auto* p : tracing) EXPECT_TRUE(p->gameObject()->activeSelf());
    DataManager::lang = lang;
}

TEST_F(TilePortalTest, ActivityPortalsTakeTheColourOfTheWorldsIntelligence) {
    auto lin = std::make_shared<Material>("linguistic");
    lin->SetColor(Color(0.9f, 0.1f, 0.2f, 1));
    // Must be in place before the world is entered, as the portals take their colour while it
    // loads.
    ViewManager::instance->linguistic = lin;
    ASSERT_TRUE(EnterLinguistic());
    TilePortal* activity = Portal("PK3_LLV_DVU");
    TilePortal* game = Portal("PK3_GME_SPI");
    ASSERT_NE(activity, nullptr);
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(activity->stairsMaterials.empty());
    // The stairs are compared by colour only, whereas the base and columns must hold the very same
    // material object.
    for (const auto& m : activity->stairsMaterials) EXPECT_EQ(m->color(), lin->color());
    EXPECT_EQ(activity->basePortal->GetComponent<Renderer>()->sharedMaterials[0], lin);
    EXPECT_EQ(activity->columnsPortal->GetComponent<Renderer>()->sharedMaterials[0], lin);
    EXPECT_FALSE(game->isActivity);
    EXPECT_NE(game->basePortal->GetComponent<Renderer>()->sharedMaterials[0], lin) << "mini-game portals keep theirs";
}

TEST_F(TilePortalTest, ThePlaceholdersReadAsTheHourglassIcon) {
    HandlerResources* res = HandlerResources::instance;
    ASSERT_NE(res, nullptr);
    for (const char* name : {"MYGAMEID", "MYACTIVITYID", "clock_sand"}) {
        // Asserted first because an unknown name gives null, as NO_SUCH_CODE shows below, and the
        // next line reads the name.
        ASSERT_NE(res->GetMaterialPortalIcon(name), nullptr) << name;
        EXPECT_EQ(res->GetMaterialPortalIcon(name)->name, "clock_sand");
    }
    EXPECT_EQ(res->GetMaterialPortalIcon("K5_GME_RUN")->name, "K5_GME_RUN");
    EXPECT_EQ(res->GetMaterialPortalIcon("NO_SUCH_CODE"), nullptr);
    res->PlayEffect(HandlerResources::EFFECT::Portal);
    EXPECT_EQ(res->audio1->clip, res->effectPortal);
    EXPECT_TRUE(res->audio1->isPlaying());
    // Both effects share one audio source, so the second replaces the clip of the first.
    res->PlayEffect(HandlerResources::EFFECT::Jumper);
    EXPECT_EQ(res->audio1->clip, res->effectJumper);
}

}  // namespace
