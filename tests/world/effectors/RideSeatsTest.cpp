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

class RideSeatsTest : public worldtest::RideTest {
protected:
    // A finger down and up on the world point, through the scene's camera.
    void TapAt(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        InputSimulator::PressFinger(0, {s.x, s.y});
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
};

TEST_F(RideSeatsTest, ThePlatformCarriesTheCompanionIgnoresTapsOnTheWayAndSetsItDownAtAnEnd) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_transporter_circle", {-2, 0.5f, 0.5f});
    auto* platform = g->GetComponent<TileTransporterCircle>();
    platform->destiny = {-2, 0.5f, 3.5f};
    WalkTo({-2, 0, 0.5f});
    ASSERT_TRUE(Within(4, [&] { return core->transform()->parent() == g->transform(); })) << "seated";
    EXPECT_TRUE(platform->isTraveling);
    ASSERT_TRUE(Within(4, [&] { return platform->moving(); }));
    Frames(32);
    TapAt({-4, 0, -2});  // on the way: nothing
    EXPECT_EQ(core->transform()->parent(), g->transform());
    ASSERT_TRUE(Within(5, [&] { return !platform->moving(); })) << "at the far end";
    EXPECT_NEAR(g->transform()->position().z, 3.5f, 1e-3f);
    EXPECT_EQ(core->transform()->parent(), g->transform()) << "carried";
    TapAt({-4, 0, 3.5f});
    EXPECT_EQ(core->transform()->parent(), nullptr) << "set down";
    EXPECT_FALSE(platform->isTraveling);
    EXPECT_NEAR(platform->timeBeforeRenable, Time::time() + 2.0f, 0.1f);
    ASSERT_TRUE(Within(3, [&] { return Here().x < -3.0f; })) << "walking to the tapped point";
}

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
    EXPECT_NEAR(g->transform()->position().z, z, 1e-4f) << "halted";
    WalkTo({-4, 0, 0});
    ASSERT_TRUE(Within(3, [&] { return g->transform()->position().z > z + 0.2f; })) << "goes on";
    EXPECT_EQ(core->transform()->parent(), nullptr) << "never boarded from below";
}

TEST_F(RideSeatsTest, TheLeverTipsUpThenDownOnTwoRides) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_balance", {-2, 0, 1.5f});
    auto* lever = g->GetComponent<TileBalance>();
    Frames(2);
    EXPECT_TRUE(lever->isDown);
    for (bool downAfter : {false, true}) {
        SCOPED_TRACE(downAfter);
        const Vector3 end = lever->collisionTransform->position();
        WalkTo({end.x, 0, end.z});
        ASSERT_TRUE(Within(4, [&] { return lever->isMoving; }));
        EXPECT_EQ(core->transform()->parent(), lever->collisionTransform.get());
        ASSERT_TRUE(Within(3, [&] { return !lever->isMoving; }));
        EXPECT_EQ(lever->isDown, downAfter);
        EXPECT_EQ(core->transform()->parent(), nullptr);
        WalkTo({-2, 0, -1.5f});
        ASSERT_TRUE(Within(6, [&] { return !lever->isEntering; }));
    }
}

}  // namespace

namespace {

class RideBoatTest : public worldtest::RideTest {
protected:
    static vandoria::TileBoat* Boat() {
        GameObject* g = GameObject::Find("LTEBO0");
        return g ? g->GetComponent<vandoria::TileBoat>() : nullptr;
    }
};

TEST_F(RideBoatTest, TheBoatsSavedPlaceServesOneReloadOnly) {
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
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    ASSERT_NE(Boat(), nullptr);
    EXPECT_NEAR(Boat()->transform()->position().x, 6.0f, 1e-3f) << "back at the world file's place";
    EXPECT_NEAR(Boat()->transform()->position().z, 6.0f, 1e-3f);
}

}  // namespace
