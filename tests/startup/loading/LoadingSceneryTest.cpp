/*
 * Checks the three moving parts of a loading scenery: an event that paints the main camera's
 * background, a runner that laps a path of points, and an orbit that turns its object. The event
 * and the runner take their values when they wake, so they are set up inside an AwakeBatch. The
 * orbit is changed while it runs. Positions and directions are compared with a tolerance, since
 * movement advances in steps of one frame.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#include "startup/loading/LoadingCompanionEvent.h"
#include "startup/loading/LoadingDogRun.h"
#include "startup/loading/RotateOrbit.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::Vector3;

class LoadingSceneryTest : public testsupport::EngineTest {
protected:
    void Seconds(float s) { Frames(static_cast<int>(s * 64.0f + 0.5f)); }
    static float Distance(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
};

TEST_F(LoadingSceneryTest, AnEventPaintsTheMainCameraBackground) {
    GameObject* cam = GameObject::Create("Main Camera");
    // The event finds the camera by this tag. Changing it later is enough to leave the scene
    // without a main camera.
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    {
        // Without the batch the event would wake inside AddComponent, before its colour is set.
        engine::AwakeBatch batch(*player);
        auto* e = GameObject::Create("Scenery")->AddComponent<LoadingCompanionEvent>();
        e->cameraBgColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    }
    EXPECT_EQ(camera->backgroundColor, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Without a main camera nothing happens.
    cam->tag = "Untagged";
    GameObject::Create("Scenery2")->AddComponent<LoadingCompanionEvent>();
}

TEST_F(LoadingSceneryTest, TheRunnerLapsItsPathFromTheFirstPoint) {
    // The last corner repeats the first to close the lap. Four sides of 4 units in 4 seconds put
    // the runner near the second corner after one.
    const Vector3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 0, 0}};
    LoadingDogRun* run = nullptr;
    GameObject* dog = GameObject::Create("Dog");
    // Far from the path, so standing at the first corner afterwards shows that waking the runner
    // moved it there.
    dog->transform()->SetPosition({9, 9, 9});
    {
        engine::AwakeBatch batch(*player);
        run = dog->AddComponent<LoadingDogRun>();
        run->lapTime = 4.0f;
        for (const Vector3& c : corners) {
            GameObject* p = GameObject::Create("Point");
            p->transform()->SetPosition(c);
            run->path.push_back(p->transform());
        }
    }
    EXPECT_EQ(dog->transform()->position(), Vector3(0, 0, 0));
    Seconds(1.0f);
    const Vector3 quarter = dog->transform()->position();
    EXPECT_LT(Distance(quarter, {4, 0, 0}), 1.0f) << "a quarter of the lap at the second corner";
    Seconds(3.0f);
    EXPECT_LT(Distance(dog->transform()->position(), {0, 0, 0}), 0.5f) << "one lap in lapTime";
    // Five seconds in all is one second into the second lap, so the runner should be where it was
    // after the first second.
    Seconds(1.0f);
    EXPECT_LT(Distance(dog->transform()->position(), quarter), 0.5f) << "and it goes round again";
}

TEST_F(LoadingSceneryTest, ARunnerWithoutAPathOrLapStaysPut) {
    struct Row {
        int points;
        float lapTime;
    };
    // No points, a single point, no lap time and a lap time that is not a number. NaN compares
    // false with everything, so a plain test for zero or less would let it through.
    for (const Row& row : {Row{0, 7.0f}, Row{1, 7.0f}, Row{3, 0.0f}, Row{3, std::numeric_limits<float>::quiet_NaN()}}) {
        GameObject* dog = GameObject::Create("Dog");
        {
            engine::AwakeBatch batch(*player);
            auto* run = dog->AddComponent<LoadingDogRun>();
            run->lapTime = row.lapTime;
            for (int i = 0; i < row.points; ++i) {
                GameObject* p = GameObject::Create("Point");
                p->transform()->SetPosition({1.0f + i, 0, 0});
                run->path.push_back(p->transform());
            }
        }
        // The start is read after waking, so the test asks only that the runner does not move from
        // then on.
        const Vector3 start = dog->transform()->position();
        Seconds(0.5f);
        EXPECT_EQ(dog->transform()->position(), start) << row.points << " / " << row.lapTime;
    }
}

TEST_F(LoadingSceneryTest, TheOrbitTurnsSteadilyAndTakesNewValues) {
    GameObject* planet = GameObject::Create("Planet");
    auto* orbit = planet->AddComponent<RotateOrbit>();
    // The vector counts turns about each axis, to be made in timeAnimation seconds: one about y in
    // 4 seconds is 90 degrees a second.
    orbit->rotationVector = {0, 1, 0};
    orbit->timeAnimation = 4.0f;
    auto forward = [&] { return planet->transform()->forward(); };
    Seconds(1.0f + 1.0f / 64.0f);  // the first frame asks for the turn
    // Forward starts at (0, 0, 1), and a quarter turn about y brings it to (1, 0, 0).
    EXPECT_LT(Distance(forward(), {1, 0, 0}), 0.1f) << "a quarter turn in a quarter of the time";
    Seconds(4.0f);
    EXPECT_LT(Distance(forward(), {1, 0, 0}), 0.1f) << "one turn every timeAnimation seconds";
    Seconds(1.0f);
    EXPECT_LT(Distance(forward(), {0, 0, -1}), 0.1f);
    // Two turns in the same time: half a turn a second from where it stands.
    orbit->rotationVector = {0, 2, 0};
    // Again one frame more, for the new value to be taken up. Two turns in 4 seconds make half a
    // turn in one, from (0, 0, -1) to (0, 0, 1).
    Seconds(1.0f + 1.0f / 64.0f);
    EXPECT_LT(Distance(forward(), {0, 0, 1}), 0.1f);
}

}  // namespace
}  // namespace vandoria
