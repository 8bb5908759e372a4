/*
 * Builds a world with a single portal in memory and follows that portal from locked to entered,
 * then checks the case of a missing clock picture and the turning of the question mark. The
 * fixture's constructor does the building, so portal and companion are there when a test body
 * starts. The companion is moved by hand, and simulated time is run after each change so the
 * portal can react.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "world/portals/TilePortal.h"
#include "world/portals/TileQuestion.h"
#include "world/support/WorldTestSupport.h"

using namespace engine;
using namespace vandoria;
using namespace vandoria::WorldObjects;

namespace {

class PortalLooksTest : public testsupport::EngineTest {
protected:
    PortalLooksTest() {
        LandMapJSON l;
        l.id = "L0";
        auto t = worldtest::Tile<TilePortalJSON>("LTPO", 0, Vector3(2, 0, 0));
        t.stg = "PK3_LLK_DRP";
        l.tilesPortal.push_back(t);
        worldtest::Build(WorldJSON("PK_LIN_World", "LIN", "PK", {l}));
        // Starts 7 units away from the portal at x 2, so the tests decide when the two meet.
        companion = worldtest::TestCompanion::Make(Vector3(-5, 0, 0));
        Frames(1);
        portal = GameObject::Find("LTPO0")->GetComponent<TilePortal>();
    }
    TilePortal* portal = nullptr;
    worldtest::TestCompanion* companion = nullptr;
};

TEST_F(PortalLooksTest, ALockedPortalIgnoresTheCompanionUntilItsLookIsSet) {
    ASSERT_NE(portal, nullptr);
    EXPECT_TRUE(portal->padlock->activeSelf()) << "locked until the first refresh";
    EXPECT_TRUE(portal->haveActivity);
    EXPECT_EQ(portal->transform()->parent(), nullptr) << "a root object where it stood";
    EXPECT_LT(Vector3::Distance(portal->transform()->position(), Vector3(2, 0, 0)), 1e-4f);
    player->RunFor(5.2f);
    companion->transform()->SetPosition(Vector3(2, 0, 0.1f));
    player->RunFor(0.5f);
    EXPECT_FALSE(portal->isEntering);
    EXPECT_EQ(companion->destinations, 0);

    portal->DisplayQuestion();  // unplayed
    EXPECT_FALSE(portal->padlock->activeSelf());
    EXPECT_FALSE(portal->padLockCollider->enabled());
    EXPECT_TRUE(portal->question->activeSelf());
    EXPECT_FALSE(portal->iconPortal->activeSelf());
    // The companion has not moved since it was ignored, so entering now follows from the changed
    // look alone.
    player->RunFor(0.1f);
    EXPECT_TRUE(portal->isEntering);
    EXPECT_EQ(companion->destinations, 1);
    EXPECT_FALSE(portal->question->activeSelf()) << "hidden as the companion steps in";
}

TEST_F(PortalLooksTest, ThePortalWithoutItsClockPictureStaysLocked) {
    Debug::Capture log;
    portal->matIconClockSand = nullptr;
    portal->tilePortals->siteToGo = "MYGAMEID";
    // Run again by hand, after the picture is taken away and the destination changed, so
    // haveActivity has to drop from true to false.
    portal->ReviewIDAssigned();
    EXPECT_TRUE(log.Contains("IMG clock no assigned"));
    EXPECT_FALSE(portal->haveActivity);
    EXPECT_TRUE(portal->padlock->activeSelf());
}

TEST_F(PortalLooksTest, TheQuestionMarkTurnsAboutItsUpAxis) {
    auto* q = portal->question->GetComponent<TileQuestion>();
    ASSERT_NE(q, nullptr);
    q->speedRotate = 90.0f;
    const float before = q->transform()->localEulerAngles().y;
    Frames(32);  // half a second
    // 90 degrees a second over 32 frames of 1/64 second gives 45. Adding 360 before fmod handles a
    // wrap past zero: from 350 to 35 the difference is -315, which becomes 45.
    EXPECT_NEAR(std::fmod(q->transform()->localEulerAngles().y - before + 360.0f, 360.0f), 45.0f, 1.5f);
    EXPECT_NEAR(q->transform()->localEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
