/*
 * Queues mouse, key, finger, sensor and text events through InputSimulator and checks what Input
 * and Gestures report. Queued events take effect when a frame runs, so a test queues, calls Frames
 * and then reads. Some events wait one frame more, so that a press is not swallowed by its own
 * release. Fingers feed three things at once: the touch list, the simulated mouse and the gesture
 * listeners.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/Gestures.h"
#include "engine/input/InputSimulator.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class InputTest : public testsupport::EngineTest {};

TEST_F(InputTest, DownAndUpFlagsLastExactlyOneFrame) {
    InputSimulator::PressMouse(0);
    InputSimulator::PressKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    // No new events are queued, so the held state must carry over while the down flags clear by
    // themselves.
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    InputSimulator::ReleaseMouse(0);
    InputSimulator::ReleaseKey(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    // Out-of-range buttons and keys read as up.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

// If both events took effect in one frame, code that polls once a frame would miss the tap. The
// release is held back a frame for the button and the finger alike. The finger stays in the touch
// list for its Ended frame and is gone in the third.
TEST_F(InputTest, PressAndReleaseQueuedInOneFrameShowInTwoFrames) {
    InputSimulator::PressMouse(0);
    InputSimulator::ReleaseMouse(0);
    InputSimulator::PressFinger(4, Vector2(10, 10));
    InputSimulator::ReleaseFinger(4);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchPhasesAndDeltasOverAStroke) {
    InputSimulator::PressFinger(2, Vector2(100, 100));
    InputSimulator::MoveFinger(2, Vector2(130, 100));  // waits for the frame after Began
    Frames(1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 2);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 100));
    Frames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta is measured from the position of the previous frame: 130 - 100 = 30.
    EXPECT_EQ(t.deltaPosition, Vector2(30, 0));
    Frames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));
    InputSimulator::MoveFinger(2, Vector2(140, 110));
    InputSimulator::MoveFinger(2, Vector2(150, 120));  // moves in one frame add up
    InputSimulator::ReleaseFinger(2, Vector2(160, 120));
    Frames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(160, 120));
    // From (130, 100) in the last frame to the release point (160, 120). The release position
    // counts as movement, and Ended comes in the same frame as the moves because Began is long
    // past. The raw position stays where the finger first went down.
    EXPECT_EQ(t.deltaPosition, Vector2(30, 20));
    EXPECT_EQ(t.rawPosition, Vector2(100, 100));
    // Events for a finger that is not down are ignored.
    InputSimulator::MoveFinger(9, Vector2(1, 1));
    InputSimulator::ReleaseFinger(9);
    // The first frame drops the finger that ended above; the stray events must not add a touch for
    // finger 9.
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "out of range reads as a default touch";
}

TEST_F(InputTest, FirstFingerDrivesTheMouseAndASecondDoesNot) {
    InputSimulator::PressFinger(0, Vector2(50, 60));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    // Placed far from finger 0, so a pointer that followed the wrong finger would show at once.
    InputSimulator::PressFinger(1, Vector2(500, 500));
    InputSimulator::MoveFinger(0, Vector2(70, 60));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(70, 60, 0));
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 1 is still down here, but the button belonged to finger 0 and went up with it.
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the second finger does not take over";
    // Fingers are all that has been sent so far, and driving the mouse position with them does not
    // count as having a mouse.
    EXPECT_FALSE(Input::mousePresent());
    Input::SetSimulateMouseWithTouches(false);
    InputSimulator::ReleaseFinger(1);
    // With finger 1 lifted, finger 5 would be the first finger down and press the button if the
    // simulation were still on.
    InputSimulator::PressFinger(5, Vector2(1, 1));
    Frames(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// A window's own mouse event (the pointer entering it, a move without buttons) in the frame a
// finger goes down or lifts: the finger still presses and lets go of the mouse button.
TEST_F(InputTest, AMouseMoveInTheFrameAFingerGoesDownOrLiftsKeepsItsPressAndRelease) {
    InputSimulator::PressFinger(0, Vector2(50, 60));
    // Queued after the finger, so if the last event simply won, the pointer would end at (640,
    // 512) instead of under the finger.
    InputSimulator::MoveMouse(Vector2(640, 512));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the press is lost";
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0)) << "the finger drives the mouse";
    InputSimulator::MoveFinger(0, Vector2(80, 60));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputSimulator::ReleaseFinger(0, Vector2(90, 60));
    // The same clash on the way up: the mouse event comes after the release and must not hide it.
    InputSimulator::MoveMouse(Vector2(640, 512));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the release is lost";
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the button stays held";
    // The next tap presses again.
    InputSimulator::PressFinger(0, Vector2(10, 10));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputSimulator::ReleaseFinger(0);
    // The first frame shows the release and the second clears its flag, so the next part starts
    // with the button up.
    Frames(2);
    // A real left button (the window sends its mouse button and finger 0 together) is pressed
    // and released once.
    InputSimulator::MoveMouse(Vector2(5, 5));
    // Two sources now hold button 0. Letting both go in the same frame must give one up flag and
    // leave neither of them holding the button.
    InputSimulator::PressMouse(0);
    InputSimulator::PressFinger(0, Vector2(5, 5));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputSimulator::ReleaseMouse(0);
    InputSimulator::ReleaseFinger(0, Vector2(5, 5));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SensorReadingsArriveNextFrameAndOnlyWhileEnabled) {
    InputSimulator::SetGyroRotationRate(Vector3(0.1f, 0.2f, 0.3f));
    InputSimulator::SetGyroAttitude(Quaternion(0, 0.7071068f, 0, 0.7071068f));
    InputSimulator::SetAcceleration(Vector3(0, -1, 0));
    InputSimulator::SetCompass(90.0f, Vector3(20, 0, -40));
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1)) << "flat on a table until the next frame";
    Frames(1);
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
    EXPECT_EQ(Input::gyro().rotationRateUnbiased(), Vector3::zero()) << "gyroscope is off";
    EXPECT_EQ(Input::compass().trueHeading(), 0.0f);
    // Readings that arrived while the sensors were off were kept: switching them on shows the
    // earlier values without another frame.
    Input::gyro().enabled = true;
    Input::compass().enabled = true;
    EXPECT_EQ(Input::gyro().rotationRateUnbiased(), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_NEAR(Input::gyro().attitude().y, 0.7071068f, 1e-6f);
    EXPECT_EQ(Input::compass().trueHeading(), 90.0f);
    EXPECT_EQ(Input::compass().rawVector(), Vector3(20, 0, -40));
    // Setting the rotation rate earlier also gave the unbiased rate its value. Setting the
    // unbiased one changes it alone, so the two differ from here on.
    InputSimulator::SetGyroRotationRateUnbiased(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(Input::gyro().rotationRateUnbiased(), Vector3::zero());
    EXPECT_EQ(Input::gyro().rotationRate(), Vector3(0.1f, 0.2f, 0.3f));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // The backspace is passed on as a character and not applied to the text, so the string keeps
    // all three characters.
    InputSimulator::TypeText("ab\b");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "ab\b");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

// Strokes are made of whole frames, so the frame count sets how long a stroke lasts and, with its
// length, how fast it is.
class GestureTest : public testsupport::EngineTest {
protected:
    // A stroke from `from` to `to` moving over `frames` frames of 1/64 s.
    void StrokeOf(int finger, Vector2 from, Vector2 to, int frames) {
        InputSimulator::PressFinger(finger, from);
        // The press gets a frame of its own, so the finger is seen at the start point before it
        // moves.
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // At i == frames the fraction is 1, so the last move lands on the end point.
            InputSimulator::MoveFinger(finger, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
            Frames(1);
        }
        // No position is given, so the finger lifts where the last move left it. The frame after
        // it delivers the release to the gesture code, so a swipe has been reported when this
        // returns.
        InputSimulator::ReleaseFinger(finger);
        Frames(1);
    }
};

TEST_F(GestureTest, SwipesAreQuickLongStrokes) {
    struct Case {
        const char* name;
        Vector2 from, to;
        int frames;
        bool swipe;
        SwipeDirection direction;
    };
    // The accepted strokes drift 10 or 20 units sideways, so the direction has to come from the
    // longer axis; a growing y means up. The short one covers 40 units. The slow one covers 300,
    // but takes 41 frames, about 0.64 s, against 9 frames for the accepted ones. The direction of
    // a refused row is not looked at.
    const Case cases[] = {
        {"right", {100, 100}, {300, 120}, 8, true, SwipeDirection::Right},
        {"left", {300, 100}, {100, 80}, 8, true, SwipeDirection::Left},
        {"up", {100, 100}, {110, 300}, 8, true, SwipeDirection::Up},
        {"down", {100, 300}, {90, 100}, 8, true, SwipeDirection::Down},
        {"too short", {100, 100}, {140, 100}, 4, false, SwipeDirection::Right},
        {"too slow", {100, 100}, {400, 100}, 40, false, SwipeDirection::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<SwipeEvent> seen;
        // The listener refers to this row's vector, so it must not be called once the row is over.
        Gestures::current().AddSwipeListener([&](const SwipeEvent& e) { seen.push_back(e); });
        StrokeOf(3, c.from, c.to, c.frames);
        ASSERT_EQ(seen.size(), c.swipe ? 1u : 0u);
        if (!c.swipe) continue;
        EXPECT_EQ(seen[0].direction, c.direction);
        EXPECT_EQ(seen[0].fingerId, 3);
        EXPECT_EQ(seen[0].delta, c.to - c.from);
        // Press frame to release frame: frames + 1 frames of 1/64 s.
        float duration = (c.frames + 1) / 64.0f;
        // 9 / 64 = 0.140625 s for the 8-frame strokes. The stroke to the right covers 200 units in
        // that time, about 1422 a second, hence the wider tolerance on the velocity.
        EXPECT_FLOAT_EQ(seen[0].duration, duration);
        EXPECT_NEAR(seen[0].velocity.x, (c.to - c.from).x / duration, 1e-2f);
    }
}

TEST_F(GestureTest, PinchReportsScaleAndSuppressesSwipes) {
    std::vector<PinchEvent> pinches;
    int swipes = 0;
    auto& g = Gestures::current();
    int pinchId = g.AddPinchListener([&](const PinchEvent& e) { pinches.push_back(e); });
    g.AddSwipeListener([&](const SwipeEvent&) { ++swipes; });
    InputSimulator::PressFinger(0, Vector2(300, 300));
    InputSimulator::PressFinger(1, Vector2(400, 300));
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(250, 300));
    InputSimulator::MoveFinger(1, Vector2(450, 300));  // 100 -> 200
    Frames(1);
    InputSimulator::MoveFinger(0, Vector2(200, 300));
    InputSimulator::MoveFinger(1, Vector2(500, 300));  // 200 -> 300
    Frames(1);
    // One event for each frame in which the fingers moved; the frame that put them down reports
    // none.
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_FLOAT_EQ(pinches[0].scaleDelta, 2.0f);
    // The delta compares with the previous frame, 300 / 200 = 1.5, while the scale compares with
    // the start of the pinch, 300 / 100 = 3. The centre is the midpoint of x 200 and 500.
    EXPECT_FLOAT_EQ(pinches[1].scaleDelta, 1.5f);
    EXPECT_FLOAT_EQ(pinches[1].scale, 3.0f);
    EXPECT_EQ(pinches[1].center, Vector2(350, 300));
    InputSimulator::ReleaseFinger(0);
    InputSimulator::ReleaseFinger(1);
    Frames(2);
    EXPECT_EQ(swipes, 0) << "fingers that pinched do not swipe";
    g.RemoveListener(pinchId);
    InputSimulator::PressFinger(0, Vector2(300, 300));
    InputSimulator::PressFinger(1, Vector2(400, 300));
    Frames(1);
    // The distance doubles from 100 to 200 again, which reported a pinch above, so an unchanged
    // count shows that the listener is gone.
    InputSimulator::MoveFinger(1, Vector2(500, 300));
    Frames(1);
    EXPECT_EQ(pinches.size(), 2u);
}

}  // namespace
