/*
 * Pinches a camera with two simulated fingers and checks that its view shrinks as they part, grows
 * as they close, stays within limits and ignores them when the component is off. One camera serves
 * all rows, so each row sets its state anew.
 */
#include "engine/input/PinchZoomCamera.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PinchZoomCameraTest : public testsupport::EngineTest {
protected:
    // Two fingers 100 apart spread to `to` pixels apart, then lifted.
    void Pinch(float to) {
        InputSimulator::PressFinger(0, Vector2(300, 300));
        InputSimulator::PressFinger(1, Vector2(400, 300));
        // This frame records the fingers at 100 apart, the spread that the move is compared with.
        Frames(1);
        InputSimulator::MoveFinger(1, Vector2(300 + to, 300));
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        InputSimulator::ReleaseFinger(1);
        Frames(1);
    }
};

TEST_F(PinchZoomCameraTest, ZoomsWithinLimitsOnlyWhileOn) {
    GameObject* g = GameObject::Create("cam");
    auto* cam = g->AddComponent<Camera>();
    auto* zoom = g->AddComponent<PinchZoomCamera>();
    struct Case {
        bool orthographic;
        float spread;
        bool on;
        float start, expected;
    };
    // Unclamped, the result is start * 100 / spread: 8 * 100 / 200 = 4. A spread of 1000 gives
    // 0.8, raised to 2; one of 10 gives 80, cut to 20.
    const Case cases[] = {
        {true, 200, true, 8, 4},     // apart: in
        {true, 50, true, 8, 16},     // together: out
        {true, 1000, true, 8, 2},    // floor
        {true, 10, true, 8, 20},     // ceiling
        {false, 200, true, 60, 30},  // field of view
        {true, 200, false, 8, 8},    // switched off
    };
    for (const Case& c : cases) {
        cam->orthographic = c.orthographic;
        cam->orthographicSize = c.start;
        cam->fieldOfView = c.start;
        zoom->SetEnabled(c.on);
        Pinch(c.spread);
        EXPECT_FLOAT_EQ(c.orthographic ? cam->orthographicSize : cam->fieldOfView, c.expected)
            << c.spread << (c.on ? " on" : " off");
    }
}

}  // namespace
