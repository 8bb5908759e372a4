// The moving platform and the seat rides on the World scene, with taps through the input
// simulator.
#include "engine/input/InputSimulator.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"

#include "world/effectors/RideFixture.h"
#include "world/effectors/TileBalance.h"
#include "world/effectors/TileBoat.h"
#include "world/effectors/TileTransporterCircle.h"

using namespace engine;
using namespace vandoria;

namespace {

// Rides the platform and the lever, with the companion's parent transform as the sign of who
// carries it: the seat's transform while riding, none once it is set down. Taps go through the
// camera and the simulated finger, so they take the same way as a player's. A tap itself steps two
// frames, which the timings checked after it include.
class RideSeatsTest : public worldtest::RideTest {};

TEST_F(RideSeatsTest, ThePlatformCarriesTheCompanionIgnoresTapsOnTheWayAndSetsItDownAtAnEnd) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_transporter_circle", {-2, 0.5f, 0.5f});
    auto* platform = g->GetComponent<TileTransporterCircle>();
    // The far end is set before the companion boards, three units along +Z from the start.
    platform->destiny = {-2, 0.5f, 3.5f};
    WalkTo({-2, 0, 0.5f});
    ASSERT_TRUE(Within(4, [&] { return core->transform()->parent() == g->transform(); })) << "seated";
    EXPECT_TRUE(platform->isTraveling);
    ASSERT_TRUE(Within(4, [&] { return platform->moving(); }));
    // Half a second of travel, so the tap falls well inside the trip and not at its start.
    Frames(32);
    TapAt({-4, 0, -2});  // on the way: nothing
    EXPECT_EQ(core->transform()->parent(), g->transform());
    ASSERT_TRUE(Within(5, [&] { return !platform->moving(); })) << "at the far end";
    EXPECT_NEAR(g->transform()->position().z, 3.5f, 1e-3f);
    EXPECT_EQ(core->transform()->parent(), g->transform()) << "carried";
    TapAt({-4, 0, 3.5f});
    EXPECT_EQ(core->transform()->parent(), nullptr) << "set down";
    EXPECT_FALSE(platform->isTraveling);
    // The guard is a point in time 2 s after the release. The tolerance takes up the frames the
    // tap has already stepped.
    EXPECT_NEAR(platform->timeBeforeRenable, Time::time() + 2.0f, 0.1f);
    ASSERT_TRUE(Within(3, [&] { return Here().x < -3.0f; })) << "walking to the tapped point";
}

TEST_F(RideSeatsTest, APlatformLeftAtAnEndTakesTheCompanionAgainOnlyAfterTwoSeconds) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_transporter_circle", {-2, 0.5f, 0.5f});
    auto* platform = g->GetComponent<TileTransporterCircle>();
    platform->destiny = {-2, 0.5f, 2.5f};
    WalkTo({-2, 0, 0.5f});
    ASSERT_TRUE(Within(4, [&] { return platform->isTraveling; }));
    ASSERT_TRUE(Within(4, [&] { return platform->moving(); }));
    ASSERT_TRUE(Within(4, [&] { return !platform->moving(); })) << "at the far end";
    TapAt({-2, 0.5f, 2.5f});  // on the platform: the companion steps down and stays beside it
    ASSERT_EQ(core->transform()->parent(), nullptr);
    const float released = Time::time();
    // No new walk is ordered: the companion stays beside the platform, and the end of the guard
    // alone lets it be taken again.
    ASSERT_TRUE(Within(2.5f, [&] { return core->transform()->parent() == g->transform(); })) << "taken again";
    EXPECT_GE(Time::time() - released, 2.0f) << "not before the guard";
    EXPECT_TRUE(platform->isTraveling);
}

// The platform travels at height 1.5 from z = -3 to z = 2, while the companion stands on the
// ground at z = 0, right under its way.
TEST_F(RideSeatsTest, APlatformAboveTheCompanionHaltsUntilItLeaves) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_transporter_circle", {-2, 1.5f, -3.0f});
    auto* platform = g->GetComponent<TileTransporterCircle>();
    platform->destiny = {-2, 1.5f, 2.0f};
    WalkTo({-2, 0, 0});
    ASSERT_TRUE(Within(5, [&] { return platform->moving(); }));
    ASSERT_TRUE(Within(5, [&] { return platform->touchingCompanionBelow; })) << "over the companion";
    const float z = g->transform()->position().z;
    Frames(64);
    // Over 64 frames, one second, the platform may not creep at all; it waits in place and does
    // not turn back.
    EXPECT_NEAR(g->transform()->position().z, z, 1e-4f) << "halted";
    WalkTo({-4, 0, 0});
    ASSERT_TRUE(Within(3, [&] { return g->transform()->position().z > z + 0.2f; })) << "goes on";
    EXPECT_EQ(core->transform()->parent(), nullptr) << "never boarded from below";
}

TEST_F(RideSeatsTest, TheLeverTipsUpThenDownOnTwoRides) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_balance", {-2, 0, 1.5f});
    auto* lever = g->GetComponent<TileBalance>();
    // The lever's starting state is read only after its first frames have run.
    Frames(2);
    EXPECT_TRUE(lever->isDown);
    // The values are the state expected after each ride: it starts down, so the first ride leaves
    // it up and the second brings it down again.
    for (bool downAfter : {false, true}) {
        SCOPED_TRACE(downAfter);
        // Read anew on each pass, because tipping the lever moves the end where the companion
        // boards.
        const Vector3 end = lever->collisionTransform->position();
        WalkTo({end.x, 0, end.z});
        ASSERT_TRUE(Within(4, [&] { return lever->isMoving; }));
        EXPECT_EQ(core->transform()->parent(), lever->collisionTransform.get());
        ASSERT_TRUE(Within(3, [&] { return !lever->isMoving; }));
        EXPECT_EQ(lever->isDown, downAfter);
        EXPECT_EQ(core->transform()->parent(), nullptr);
        WalkTo({-2, 0, -1.5f});
        // Entering stays set after the lever has stopped moving, so the next ride has to wait for
        // it to clear too.
        ASSERT_TRUE(Within(6, [&] { return !lever->isEntering; }));
    }
}

}  // namespace

namespace {

// Works with the boat that belongs to the nature world. Every test therefore loads that world and
// looks the boat up in it instead of spawning a tile.
class RideBoatTest : public worldtest::RideTest {
protected:
    // Searches again at each call, so after a reload it gives the boat of the new scene; null when
    // the object is not there.
    static vandoria::TileBoat* Boat() {
        GameObject* g = GameObject::Find("LTEBO0");
        return g ? g->GetComponent<vandoria::TileBoat>() : nullptr;
    }
};

TEST_F(RideBoatTest, TheBoatsSavedPlaceServesOneReloadOnly) {
    // The saved place has to be written before the world is entered, since it is applied while the
    // world loads.
    PlayerPrefs::SetInt(TileBoat::KEY_SAVED, 1);
    PlayerPrefs::SetFloat(TileBoat::KEY_X, 5.5f);
    PlayerPrefs::SetFloat(TileBoat::KEY_Y, 0.0f);
    PlayerPrefs::SetFloat(TileBoat::KEY_Z, 6.5f);
    PlayerPrefs::SetFloat(TileBoat::KEY_RY, 90.0f);
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    ASSERT_NE(Boat(), nullptr);
    EXPECT_NEAR(Boat()->transform()->position().x, 5.5f, 1e-3f);
    EXPECT_NEAR(Boat()->transform()->position().z, 6.5f, 1e-3f);
    EXPECT_NEAR(Boat()->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_FALSE(PlayerPrefs::HasKey(TileBoat::KEY_SAVED)) << "used once";
    // Nothing is saved again before this second entry, so the boat has to stand at x = 6, z = 6
    // and not at the saved 5.5 and 6.5.
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    ASSERT_NE(Boat(), nullptr);
    EXPECT_NEAR(Boat()->transform()->position().x, 6.0f, 1e-3f) << "back at the world file's place";
    EXPECT_NEAR(Boat()->transform()->position().z, 6.0f, 1e-3f);
}

TEST_F(RideBoatTest, EveryWaterTapSteersAndAFarLandTapKeepsRowing) {
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    TileBoat* boat = Boat();
    ASSERT_NE(boat, nullptr);
    RunFor(2.5f);  // the boat's agent comes on
    const Vector3 seat = boat->sitPos->position();
    // A place on the shore, 2.5 units to the -X side of the seat, from where the boat is called.
    WalkTo({seat.x - 2.5f, 0, seat.z});
    RunFor(3.0f);
    TapAt(boat->transform()->position());  // the boat comes to the shore
    ASSERT_TRUE(Within(8, [&] { return boat->isOnBoat; })) << "aboard, at " << Here().x << "," << Here().z;
    // Taps at every phase of the 0.1 s tick: each one steers, also those between ticks.
    const Vector3 taps[] = {{7.2f, -0.1f, 7.2f}, {5.0f, -0.1f, 7.4f}, {6.4f, -0.1f, 7.6f}, {5.2f, -0.1f, 6.6f}};
    for (const Vector3& water : taps) {
        SCOPED_TRACE(water.x + water.z);
        TapAt(water);
        // With the tap's own two frames this makes 15 per turn, while a 0.1 s tick is 6.4 frames.
        // Each tap thus falls 2.2 frames later in the tick than the one before.
        Frames(13);
        const Vector3 d = boat->boatAgent->destination();
        // Only x and z are compared, as the height of the destination may differ from the tapped
        // one.
        EXPECT_NEAR(d.x, water.x, 0.3f);
        EXPECT_NEAR(d.z, water.z, 0.3f);
    }
    TapAt({-4, 0, -4});  // land, far from the companion
    // 16 frames are 0.25 s, more than two ticks, so a tap that did end the ride would have had
    // time to show.
    Frames(16);
    EXPECT_TRUE(boat->isOnBoat) << "still rowing";
    EXPECT_EQ(core->transform()->parent(), boat->sitPos.get());
}

}  // namespace
