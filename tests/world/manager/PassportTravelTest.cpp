// A passport book's journey: the travel view for five seconds, then the companion's parachute
// landing beside the book's portal, in the running world or after loading the book's own.
#include <gtest/gtest.h>

#include "companion/camera/CharCamera.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/view/ViewManager.h"
#include "world/loading/World.h"
#include "world/portals/TileBookStory.h"
#include "world/portals/TilePortal.h"
#include "world/portals/TilePortals.h"
#include "world/support/WorldSceneFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Each journey starts from a world whose companion has been placed. The destinations in MAT are
// picked from the portals and stories the manager has registered, so the tests need no fixed code
// for that world.
class PassportTravelTest : public worldtest::WorldSceneTest {
protected:
    // Gives false when the scene is not entered or the companion is not placed in time, so a test
    // can stop with ASSERT_TRUE. The refresh is requested before Enter because the next build
    // answers it.
    bool EnterWorld(const std::string& key) {
        DataManager::ONBOARDING_COMPLETED_APP = 1;
        WorldManager::instance->SetNeedRefreshWorld();
        if (!Enter("PK_" + key + "_World", key)) return false;
        // The null check comes first, so worldLoaded is read only once there is a companion.
        return StepUntil([] { return CompanionWorldCore::instance && CompanionWorldCore::instance->worldLoaded; });
    }
    // Accepts only an entry that is alive, has its TilePortals and names a destination. If none
    // qualifies it returns null and leaves the code as it was.
    static GameObject* FirstPortal(std::string* code) {
        for (const auto& p : WorldManager::instance->portals)
            if (p && p->tilePortals && !p->tilePortals->siteToGo.empty()) {
                *code = p->tilePortals->siteToGo;
                return p->gameObject();
            }
        return nullptr;
    }
    static Vector3 Companion() { return CompanionWorldCore::instance->transform()->position(); }
    static PassportHandlerInfo Book(const std::string& inte, const std::string& code) {
        PassportHandlerInfo info;
        info.slugInte = inte;
        info.slugAct = code;
        info.numStars = 2;
        return info;
    }
    // Within a few hundredths across, and on the walkable surface the agent snaps it to.
    static void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
        // With y zeroed in both points the distance is purely horizontal, so a height error of 0.1
        // does not use up the 0.05 allowed sideways.
        EXPECT_LT(Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)), 0.05f)
            << what << " at " << a.x << " " << a.y << " " << a.z;
        EXPECT_NEAR(a.y, b.y, 0.2f) << what;
    }
};

TEST_F(PassportTravelTest, ABookOfThisWorldLandsTheCompanionByItsPortalWithoutAReload) {
    ASSERT_TRUE(EnterWorld("MAT"));
    std::string code;
    GameObject* portal = FirstPortal(&code);
    ASSERT_NE(portal, nullptr);
    const Vector3 p = portal->transform()->position();
    World* world = WorldManager::instance->world.get();
    // Opened before the call, because the message is expected as soon as OpenPassportPortal
    // returns.
    Debug::Capture log;
    WorldManager::instance->OpenPassportPortal(Book("MAT", code), true);
    EXPECT_TRUE(log.Contains("<passport> - The same world"));
    EXPECT_FALSE(WorldManager::instance->enableVoices) << "citizens silent during the view";
    // Stops 0.1 seconds short of the end of the view; the 0.2 below then carries the clock to
    // about 0.1 seconds into the fall.
    RunFor(WorldManager::TIME_DISPLAYED_VIEW_TRAVEL - 0.1f);
    EXPECT_GT(Vector3::Distance(Companion(), p + Vector3(5, 15, -5)), 1.0f) << "not yet falling";
    RunFor(0.2f);
    EXPECT_TRUE(WorldManager::instance->enableVoices);
    // A little height is already lost by now, so 13 of the 15 units are enough, and x and z get
    // half a unit for the drift towards the landing point at (1, 0, 1) from the portal.
    EXPECT_GT(Companion().y, p.y + 13.0f) << "falls from 15 above";
    EXPECT_NEAR(Companion().x, p.x + 5.0f, 0.5f);
    EXPECT_NEAR(Companion().z, p.z - 5.0f, 0.5f);
    EXPECT_FALSE(CompanionWorldCore::instance->m_companionWorldAgent->AgentEnabled()) << "no walking while falling";
    // The fall is already about 0.1 seconds old, and that is the margin by which this goes past
    // its end.
    RunFor(WorldManager::TIME_PARACHUTE);
    ExpectNear(Companion(), p + Vector3(1, 0, 1), "landed beside the portal");
    EXPECT_TRUE(CompanionWorldCore::instance->m_companionWorldAgent->AgentEnabled());
    EXPECT_EQ(CharCamera::instance->objectToFollow.get(), CompanionWorldCore::instance->gameObject());
    EXPECT_EQ(WorldManager::instance->world.get(), world) << "never reloaded";
}

TEST_F(PassportTravelTest, AMissingPortalLogsAndNothingMovesAndAROnlyLeavesTheCamera) {
    ASSERT_TRUE(EnterWorld("MAT"));
    const Vector3 before = Companion();
    Debug::Capture log;
    WorldManager::instance->OpenPassportPortal(Book("MAT", "NO_SUCH_CODE"), true);
    EXPECT_TRUE(log.Contains("<passport> - Portal not found"));
    // Waits as long as a whole journey would take and half a second more, so a landing that began
    // after all would show.
    RunFor(WorldManager::TIME_DISPLAYED_VIEW_TRAVEL + WorldManager::TIME_PARACHUTE + 0.5f);
    EXPECT_LT(Vector3::Distance(Companion(), before), 0.5f) << "the companion stays";
    EXPECT_TRUE(WorldManager::instance->enableVoices);

    std::string code;
    GameObject* portal = FirstPortal(&code);
    ASSERT_NE(portal, nullptr);
    ViewManager::instance->arWorldActive = true;
    GameObject* followed = GameObject::Create("followed");
    // The camera gets a target other than the companion, so a landing that pointed it back at the
    // companion would be noticed.
    CharCamera::instance->objectToFollow = followed;
    WorldManager::instance->OpenPassportPortal(Book("MAT", code), true);
    RunFor(WorldManager::TIME_DISPLAYED_VIEW_TRAVEL + WorldManager::TIME_PARACHUTE + 0.5f);
    ExpectNear(Companion(), portal->transform()->position() + Vector3(1, 0, 1), "landed in AR too");
    EXPECT_EQ(CharCamera::instance->objectToFollow.get(), followed) << "AR leaves the camera";
    ViewManager::instance->arWorldActive = false;
}

TEST_F(PassportTravelTest, AStoryBookLandsByTheStoryPortalOfItsId) {
    ASSERT_TRUE(EnterWorld("MAT"));
    TileBookStory* story = nullptr;
    // There is no break, so with several usable stories the last one is taken.
    for (const auto& s : WorldManager::instance->storyPortals)
        if (s && s->tilePortals && !s->tilePortals->siteToGo.empty()) story = s.get();
    // A world without stories has nothing to check here, so the test counts as skipped and not as
    // failed.
    if (!story) GTEST_SKIP() << "no story portal in this world";
    // false goes with a code taken from the story portals; the activity books in the other tests
    // pass true.
    WorldManager::instance->OpenPassportPortal(Book("MAT", story->tilePortals->siteToGo), false);
    RunFor(WorldManager::TIME_DISPLAYED_VIEW_TRAVEL + WorldManager::TIME_PARACHUTE + 0.2f);
    ExpectNear(Companion(), story->transform()->position() + Vector3(1, 0, 1), "by the story");
}

TEST_F(PassportTravelTest, ABookOfAnotherWorldLoadsItAndLandsAtItsFirstRefresh) {
    const std::string code = "PK3_LLV_DVU";  // an activity portal of the linguistic world
    ASSERT_TRUE(EnterWorld("MAT"));
    Debug::Capture log;
    WorldManager::instance->OpenPassportPortal(Book("LIN", code), true);
    EXPECT_TRUE(log.Contains("<passport> - Another world, we need reload to LIN"));
    // The flag keeps the journey pending across the reload, so it must be up now and down again
    // after the arrival.
    EXPECT_TRUE(WorldManager::instance->needTravelToNewWorld);
    RunFor(WorldManager::TIME_DISPLAYED_VIEW_TRAVEL - 0.1f);
    EXPECT_EQ(WorldManager::instance->world->nameWorld, "PK_MAT_World") << "the view first, then the reload";
    // A limit of 1920 is passed because this one wait spans the end of the view, the loading of
    // LIN and its first refresh. The message ending in the code marks the arrival.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("<passport> = ArrivedInPortalNewWorld() - " + code); }, 64 * 30));
    EXPECT_EQ(WorldManager::instance->world->nameWorld, "PK_LIN_World");
    EXPECT_FALSE(WorldManager::instance->needTravelToNewWorld);
    EXPECT_FALSE(WorldManager::instance->activityDestiny);
    // Looked up only after the arrival, since this portal is one of the objects built for the new
    // world.
    GameObject* portal = WorldManager::instance->GetGameObjectActivityPortal(code);
    ASSERT_NE(portal, nullptr);
    // Counted from the arrival message, only the parachute time is still to run.
    RunFor(WorldManager::TIME_PARACHUTE + 0.1f);
    ExpectNear(Companion(), portal->transform()->position() + Vector3(1, 0, 1), "beside the portal of the new world");
}

}  // namespace
