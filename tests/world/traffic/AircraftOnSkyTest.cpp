/*
 * Steps a flying aircraft component frame by frame and checks the path and lifetime of its
 * flights. A fixture builds it under a bare world object; the tests then overwrite its public
 * fields and advance time, 64 frames making one second. The carrier transform does the moving, and
 * the visible aircraft hangs below it as a child.
 */
#include "world/traffic/AircraftOnSky.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "world/traffic/TrafficTemplates.h"

using engine::GameObject;
using engine::Vector3;
using vandoria::AircraftOnSky;

namespace {

class AircraftOnSkyTest : public testsupport::EngineTest {
protected:
    AircraftOnSkyTest() { vandoria::TrafficTemplates::Register(); }
    AircraftOnSky* Sky(float height) {
        GameObject* world = GameObject::Create("world");
        auto* sky = world->AddComponent<AircraftOnSky>();
        sky->world = world->transform();
        sky->skyPosition = height;
        Frames(1);
        return sky;
    }
};

// Without the bundle manager the built-in templates fly; every flight runs along a chord of
// radius 10 through the point above the centre, and a balloon's lasts about 20 s.
TEST_F(AircraftOnSkyTest, FlightsCrossTheCentreAndABalloonFlightLastsTwentySeconds) {
    engine::Random::InitState(3);
    AircraftOnSky* sky = Sky(9);
    for (const auto& p : sky->aircraftPrefabs) EXPECT_TRUE(p);
    // Start and end lie opposite each other at height 9, so their sideways parts cancel and the
    // sum is 9 + 9 = 18.
    EXPECT_NEAR(Vector3(sky->aircraftInitialPosition + sky->aircraftEndPosition).magnitude(), 18.0f, 1e-3f);
    EXPECT_NEAR(sky->aircraftDirection.magnitude(), 20.0f, 1e-3f);
    EXPECT_EQ(sky->aircraftTransform->childCount(), 1);
    EXPECT_EQ(sky->aircraftTransform->parent(), sky->world.get());

    // A balloon from its start: replaced 19 s later, one unit before its end.
    sky->aircraftType = 2;
    sky->currentSpeed = sky->aircraftSpeedAll[2];
    EXPECT_FLOAT_EQ(sky->currentSpeed, 1.0f);
    sky->aircraftTransform->SetPosition(sky->aircraftInitialPosition);
    const GameObject* flight = sky->aircraft.get();
    // At speed 1 these 18 s cover 18 of the 20 units, so the same flight is still up.
    Frames(64 * 18);
    EXPECT_EQ(sky->aircraft.get(), flight);
    EXPECT_NEAR(Vector3::Distance(sky->aircraftTransform->position(), sky->aircraftInitialPosition), 18.0f, 0.05f);
    Frames(64 * 2);
    EXPECT_NE(sky->aircraft.get(), flight);
}

TEST_F(AircraftOnSkyTest, AMissingTemplateLeavesNothingVisibleButTheCarrierStillFlies) {
    AircraftOnSky* sky = Sky(5);
    // The change shows only in a newly made flight, so one is asked for at once.
    sky->aircraftPrefabs = {};
    sky->CreateNewAircraft();
    Frames(1);
    EXPECT_EQ(sky->aircraftTransform->childCount(), 0);
    const Vector3 from = sky->aircraftTransform->position();
    Frames(64);
    EXPECT_NEAR(Vector3::Distance(sky->aircraftTransform->position(), from), sky->currentSpeed, 0.05f);
}

}  // namespace
