// The zip line and the roller coaster on the World scene.
#include "engine/audio/AudioSource.h"

#include "world/effectors/RideFixture.h"
#include "world/effectors/TileRollerCoaster.h"
#include "world/effectors/TileZipline.h"

using namespace engine;
using namespace vandoria;

namespace {

// Times whole rides on the zip line and the coaster by walking the companion to the boarding point
// and waiting for each phase flag in turn. The clock is read when a flag changes, so every wait
// has to follow the ride's own order. Limits on the waits are a little longer than the expected
// phase, and the exact times are checked separately.
class RidePathsTest : public worldtest::RideTest {};

TEST_F(RidePathsTest, TheZipLineClimbsEightSecondsSlidesTenAndGivesTheHintsBackFourSecondsIn) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_zipline", {-2, 0, 1.5f});
    // The base is set down before any frame runs, so the line can find it when it first looks.
    Spawn("tile_effector_zipline_base", {-2, 0, -6});
    auto* zip = g->GetComponent<TileZipline>();
    const Vector3 foot = zip->points.front()->position();
    // Only the foot's x and z are used; the companion walks on the ground at height 0.
    WalkTo({foot.x, 0, foot.z});
    ASSERT_TRUE(Within(4, [&] { return zip->isEntering; }));
    const float start = Time::time();
    EXPECT_FALSE(HintsShown());
    ASSERT_TRUE(Within(9, [&] { return zip->isSliding; }));
    EXPECT_NEAR(Time::time() - start, 8.0f, 0.1f);
    const float slide = Time::time();
    ASSERT_TRUE(Within(5, [&] { return HintsShown(); }));
    EXPECT_NEAR(Time::time() - slide, 4.0f, 0.1f) << "before the base";
    ASSERT_TRUE(Within(7, [&] { return !zip->isSliding; }));
    // Measured from boarding: 8 s of climb and 10 s of slide make 18.
    EXPECT_NEAR(Time::time() - start, 18.0f, 0.15f);
    EXPECT_TRUE(agent->AgentEnabled());
    // The distance is taken as the slide ends, while the trolley is still away from its start. At
    // 10 units a second, a gap of 5 would take 0.5 s.
    const float back = Vector3::Distance(zip->dome->position(), zip->domeInitialPosition) / 10.0f;
    const float ended = Time::time();
    ASSERT_TRUE(
        Within(back + 1, [&] { return Vector3::Distance(zip->dome->position(), zip->domeInitialPosition) < 1e-3f; }));
    EXPECT_NEAR(Time::time() - ended, back, 0.1f) << "the trolley back after distance / 10 s";
}

TEST_F(RidePathsTest, AZipLineWithoutItsBaseSaysSoAndGivesNoRide) {
    Debug::Capture log;
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_zipline", {-2, 0, 1.5f});
    auto* zip = g->GetComponent<TileZipline>();
    Frames(2);
    // The message is matched letter for letter, so its spelling here has to stay the same as in
    // the tile.
    EXPECT_TRUE(log.Contains("ERROR no se encontró la base de tileZIpLine... Verifique el Tag"));
    const Vector3 foot = zip->points.front()->position();
    WalkTo({foot.x, 0, foot.z});
    RunFor(3.0f);
    EXPECT_FALSE(zip->isEntering);
    EXPECT_TRUE(agent->AgentEnabled());
}

// The second ride is what proves the reset: the first leaves the pitch above 1.05, and the next
// one has to begin at 1.05 again.
TEST_F(RidePathsTest, TheCoasterRaisesItsLoopPitchEachPassAndStartsANewRideAtOne) {
    ASSERT_TRUE(EnterWorld());
    GameObject* g = Spawn("tile_effector_roller_coaster", {5, 0, -4.5f});  // thrown toward -X
    auto* coaster = g->GetComponent<TileRollerCoaster>();
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        const Vector3 cart = coaster->cart->position();
        WalkTo({cart.x, 0, cart.z});
        ASSERT_TRUE(Within(6, [&] { return coaster->doneStatus == 1; })) << "aboard";
        EXPECT_TRUE(HintsShown()) << "on again as the cart starts";
        ASSERT_TRUE(Within(3, [&] { return coaster->audioSource->isPlaying(); }));
        EXPECT_NEAR(coaster->audioSource->pitch, 1.05f, 1e-4f);
        float highest = coaster->audioSource->pitch;
        ASSERT_TRUE(Within(40, [&] {
            // The peak is kept over the whole ride, so the check does not depend on what the pitch
            // is at the moment the end is reached.
            highest = std::max(highest, coaster->audioSource->pitch);
            return coaster->endReached;
        })) << "thrown off near the end";
        EXPECT_GT(highest, 1.05f) << "higher on each pass of the loop";
        ASSERT_TRUE(Within(4, [&] { return coaster->doneStatus == 0; })) << "landed";
        // Landing comes before the cart is back. The next pass reads the cart's position for
        // boarding, so it has to wait for the cart to be home as well.
        ASSERT_TRUE(Within(40, [&] { return !coaster->isEntering; })) << "the cart is home";
        // Moves the companion away from the cart, so the second ride begins with a fresh approach.
        WalkTo({-2, 0, -2});
        ASSERT_TRUE(Within(4, [&] { return agent->GetAgent()->remainingDistance() < 0.1f; }));
    }
}

}  // namespace
