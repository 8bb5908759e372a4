/*
 * Builds cameras that carry an OrientationMan and checks how it limits angles, which view driver
 * it adds for the sensors a device reports, and how finger and mouse drags then turn the view. The
 * sensor flags, the hint hooks and the finger driver's lock are static, so a test sets them before
 * the step that reads them. Settings on the component go in while its object is inactive, and
 * activation plus a frame lets the driver be chosen. After that, simulated input is fed in one
 * frame at a time and the result is read from the transform.
 */
#include "util/orientation/OrientationMan.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformActivity.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/orientation/CameraGyroscope.h"
#include "util/orientation/GyroscopeAcc.h"
#include "util/orientation/NoGyro.h"
#include "util/orientation/NoGyroButMag.h"
#include "util/orientation/OrientationSources.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Platform;
using engine::PlatformActivity;
using engine::Vector2;
using engine::Vector3;
using vandoria::CameraGyroscope;
using vandoria::GyroscopeAcc;
using vandoria::NoGyro;
using vandoria::NoGyroButMag;
using vandoria::OrientationMan;
using vandoria::OrientationSources;

namespace {

class OrientationManTest : public testsupport::EngineTest {
protected:
    // The object is inactive while dontUseNoGyro is set, because the driver is chosen once the
    // object is active and a later change would come too late. The frame at the end lets that
    // choice happen, so callers get a view that already has its driver. With noFinger true, a
    // device without sensors gets no driver at all.
    OrientationMan* View(bool noFinger = false) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        auto* man = go->AddComponent<OrientationMan>();
        man->dontUseNoGyro = noFinger;
        go->SetActive(true);
        Frames(1);
        return man;
    }
    // Press, move and release each get a frame of their own, so the driver sees where the drag
    // starts before it sees any movement. The release names no new position and adds no turn.
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        InputSimulator::MoveFinger(0, to);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
};

// A stand-in for the interface's turn-the-device hint panel.
class HintPanel : public engine::Behaviour {
public:
    // The test's showsWhenSet hook reads this flag, and its showHint hook counts calls in the
    // field below, so a panel shown twice would be noticed.
    bool showWhenIsSet = true;
    int shown = 0;
};

TEST(OrientationManLimitTest, AnglesFoldAndClampAsTheLimitsRead) {
    struct Case {
        // x is the lower limit and y the upper one, in degrees. Angles are folded to the signed
        // range before they are compared: with {-30, 30}, 350 becomes -10 and passes, while 300
        // becomes -60 and is held at -30. When the lower limit ends up above the upper, as with
        // {10, 350}, the allowed part runs round through 180. So 200 passes as -160, and only
        // angles near 0 are pushed out, -5 to -10 and 5 to 10.
        Vector2 limit;
        float in, out;
    } cases[] = {
        {{-30, 30}, 350, -10},  {{-30, 30}, 300, -30}, {{-30, 30}, 20, 20}, {{10, 350}, -5, -10}, {{10, 350}, 5, 10},
        {{10, 350}, 200, -160}, {{10, 350}, 90, 90},   {{1, -1}, 270, -90}, {{1, -1}, -200, 160}, {{1, -1}, 45, 45},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OrientationMan::L(c.limit, c.in), c.out) << c.limit.x << " " << c.limit.y << ": " << c.in;
}

TEST_F(OrientationManTest, LimitClampsTheObjectOrHandsItToTheCustomLimiter) {
    OrientationMan* man = View(true);
    engine::Transform* t = man->transform();
    man->LimitAngleX = {-30, 30};
    man->LimitAngleZ = {-5, 5};
    int custom = 0;
    // The callback only counts and leaves the transform alone. A pose that comes back unchanged
    // therefore shows that the built-in limits were not applied as well.
    man->customLimiter = [&custom](engine::Transform*) { ++custom; };
    const struct {
        Vector3 in;
        // Passed straight to Limit: true stands for the finger driver and false for the sensor
        // drivers.
        bool nogyro;
        Vector3 out;  // as read back, in [0, 360)
        int customCalls;
    } cases[] = {
        {{350, 0, 0}, true, {350, 0, 0}, 0},       // -10 is within
        {{300, 40, 20}, true, {330, 40, 0}, 0},    // held at -30; the finger's roll forced to 0
        {{300, 40, 20}, false, {300, 40, 20}, 1},  // the sensor drivers go to the custom limiter
    };
    for (const auto& c : cases) {
        custom = 0;
        t->SetLocalEulerAngles(c.in);
        man->Limit(c.nogyro);
        // In the second row the pitch of 300 is -60 when folded, is held at -30 and reads back as
        // 330. Its roll of 20 becomes 0 and not 5, so the roll rule wins over LimitAngleZ.
        const Vector3 e = t->localEulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f) << c.in.x;
        EXPECT_NEAR(e.y, c.out.y, 1e-3f) << c.in.x;
        EXPECT_NEAR(e.z, c.out.z, 1e-3f) << c.in.x;
        EXPECT_EQ(custom, c.customCalls);
    }
    man->customLimiter = nullptr;
    // With the roll rule off, the same roll of 20 meets the limit {-5, 5} and stops at 5.
    man->limitZOnNoGyroscope = false;
    t->SetLocalEulerAngles({0, 0, 20});
    man->Limit(true);
    EXPECT_NEAR(t->localEulerAngles().z, 5.0f, 1e-3f) << "without the roll rule the z limit holds";
    // The roll of 340 folds to -20, is held at -5 and reads back as 355. The yaw of 200 folds to
    // -160, which is the same direction and reads back as 200.
    man->SetRot(0, 200, 340, false);
    EXPECT_NEAR(t->localEulerAngles().y, 200.0f, 1e-3f) << "no y limit: only folded";
    EXPECT_NEAR(t->localEulerAngles().z, 355.0f, 1e-3f);
}

TEST_F(OrientationManTest, EachDeviceGetsOneDriverOnce) {
    // The values double as indexes into the drivers array further down, so the two orders must
    // stay in step. None is 0, and its slot there is only a filler.
    enum Driver { None, Gyro, GyroAcc, Mag, Finger };
    const struct {
        bool gyro, compass, noFinger, absent;
        Driver driver;
        // The expected orientationSupport. It is false only where the compass question was
        // answered and neither sensor exists; in the rows with the activity absent it reads true
        // although no driver was added.
        bool support;
    } cases[] = {
        {true, true, false, false, Gyro, true},
        {true, true, true, false, Gyro, true},
        {true, false, false, false, GyroAcc, true},
        {true, false, true, false, GyroAcc, true},
        {false, true, false, false, Mag, true},
        {false, true, true, false, Mag, true},
        {false, false, false, false, Finger, false},
        {false, false, true, false, None, false},
        // The activity absent: the failing compass question ends the choice, no driver.
        {true, true, false, true, None, true},
        {true, false, true, true, None, true},
        {false, true, false, true, None, true},
        {false, false, false, true, None, true},
        {false, false, true, true, None, true},
        {true, false, false, true, None, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gyro " << c.gyro << " compass " << c.compass << " noFinger " << c.noFinger
                                        << " absent " << c.absent);
        // Each row needs a fresh engine, since the test counts components and log lines. The
        // platform flags follow the restart and come before View, which already runs the frame in
        // which the driver is chosen.
        Restart();
        Platform::SetSupportsGyroscope(c.gyro);
        Platform::SetSupportsCompass(c.compass);
        PlatformActivity::SetActivityAbsent(c.absent);
        // Capturing begins before the view exists, so messages written during activation are
        // counted too.
        engine::Debug::Capture log;
        OrientationMan* man = View(c.noFinger);
        // Together with the frame inside View this makes three frames, and counts of exactly 1
        // below then show that the choice is not repeated.
        Frames(2);
        const int drivers[] = {0, man->GetComponent<CameraGyroscope>() ? 1 : 0,
                               man->GetComponent<GyroscopeAcc>() ? 1 : 0, man->GetComponent<NoGyroButMag>() ? 1 : 0,
                               man->GetComponent<NoGyro>() ? 1 : 0};
        // All four drivers are checked in every row, so a second driver beside the expected one
        // fails as well. For None all four must be missing.
        for (int d = Gyro; d <= Finger; ++d) EXPECT_EQ(drivers[d], d == c.driver ? 1 : 0) << d;
        EXPECT_EQ(man->orientationSupport, c.support);
        // This holds in the rows with the activity absent too: the gyroscope is switched on before
        // the compass question cuts the choice short.
        EXPECT_EQ(engine::Input::gyro().enabled, c.gyro);
        EXPECT_EQ(log.Count("- Gyroscope supported, switched on"), c.gyro ? 1u : 0u);
        EXPECT_EQ(log.Count("- supportsGyroscope > using CameraGyroscope"), c.driver == Gyro ? 1u : 0u);
        EXPECT_EQ(log.Count("- else using accelerometer correction > using GyroscopeAcc"),
                  c.driver == GyroAcc ? 1u : 0u);
        EXPECT_EQ(log.Count("= DisplayHintVR - True"), c.driver == Mag ? 1u : 0u);
        EXPECT_EQ(log.Count("no current activity (calling supportsCompass)"), c.absent ? 1u : 0u);
        if (c.driver == Mag) EXPECT_TRUE(engine::Input::compass().enabled);
    }
}

TEST_F(OrientationManTest, TheCompassDriverShowsTheHintOnlyWhenBothSettingsAskForIt) {
    bool flag = false;
    // The assignment is also the returned value, so one expression records the call and answers
    // true.
    OrientationSources::enableHintVR = [&flag] { return flag = true; };
    // The casts in this hook and the next hold because the only panels this test assigns are
    // HintPanels.
    OrientationSources::showsWhenSet = [](engine::Behaviour* b) { return static_cast<HintPanel*>(b)->showWhenIsSet; };
    OrientationSources::showHint = [](engine::Behaviour* b) { ++static_cast<HintPanel*>(b)->shown; };
    const struct {
        bool panel, displayHintVR, showWhenIsSet;
        int shown;
        // Whether the "not assigned" message is expected. It goes with a panel that is present but
        // held back by one of the two settings; with no panel at all the expected count is 0.
        bool notAssigned;
    } cases[] = {
        {true, true, true, 1, false},
        {true, false, true, 0, true},
        {true, true, false, 0, true},
        {false, true, true, 0, false},
    };
    Platform::SetSupportsCompass(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << c.displayHintVR << c.showWhenIsSet);
        // There is no restart between the rows, so the flag is cleared by hand, and each row makes
        // its own panel, camera and log capture.
        flag = false;
        auto* hint = GameObject::Create("HintVR")->AddComponent<HintPanel>();
        hint->showWhenIsSet = c.showWhenIsSet;
        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        auto* man = go->AddComponent<OrientationMan>();
        man->displayHintVR = c.displayHintVR;
        // The camera is built here and not through View because the panel and its setting must be
        // in place before activation.
        if (c.panel) man->uiHintVR = hint;
        engine::Debug::Capture log;
        go->SetActive(true);
        Frames(1);
        ASSERT_TRUE(man->GetComponent<NoGyroButMag>());
        EXPECT_TRUE(flag) << "the hint's flag is set whatever the panel";
        EXPECT_EQ(log.Count("= DisplayHintVR - True"), 1u);
        EXPECT_EQ(hint->shown, c.shown);
        EXPECT_EQ(log.Count("- UIHintVR not assigned."), c.notAssigned ? 1u : 0u);
    }
}

TEST_F(OrientationManTest, AFingerDragTurnsTheViewUnlessLockedOrDisabled) {
    OrientationMan* man = View();
    man->LimitAngleX = {-30, 30};
    engine::Transform* t = man->transform();
    Drag({100, 100}, {140, 60});  // 40 px right, 40 px down: yaw +10, pitch +10
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().x, 10.0f, 1e-3f);
    // A quarter of a degree per pixel: 80 px add 20 to the 10 already there, and the next 60 px
    // would make 45 but stop at 30.
    Drag({100, 100}, {100, 20});  // pitch +20 to 30
    Drag({100, 100}, {100, 40});  // pitch +15, held at 30
    EXPECT_NEAR(t->localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);

    const auto before = t->localRotation;
    // The lock is static and outlives this view, so it has to be released again before the drags
    // that should work.
    NoGyro::locked = true;
    Drag({100, 100}, {300, 100});
    EXPECT_EQ(t->localRotation, before) << "a piece is being dragged";
    NoGyro::locked = false;
    man->SetEnabled(false);
    Drag({100, 100}, {300, 100});
    EXPECT_EQ(t->localRotation, before) << "the view is frozen";
    man->SetEnabled(true);
    // The two ignored drags of 200 px would have been worth 50 degrees each. The yaw going from 10
    // to exactly 0 shows that neither was saved up and applied later.
    Drag({100, 100}, {60, 100});
    EXPECT_NEAR(t->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(OrientationManTest, TheMoveOfTheFrameAFingerLiftsStillTurnsTheView) {
    OrientationMan* man = View();
    engine::Transform* t = man->transform();
    InputSimulator::PressFinger(0, {100, 100});
    Frames(1);
    InputSimulator::MoveFinger(0, {140, 100});
    Frames(1);
    // Of the 80 px in all, 40 arrive together with the release. Dropping them would leave the yaw
    // at 10 instead of 20.
    InputSimulator::ReleaseFinger(0, {180, 100});  // moved on and lifted in one frame
    Frames(1);
    EXPECT_NEAR(t->localEulerAngles().y, 20.0f, 1e-3f);
    // The mouse likewise: moved and let go in one frame.
    InputSimulator::MoveMouse({100, 100});
    InputSimulator::PressMouse(0);
    Frames(1);
    InputSimulator::MoveMouse({60, 100});
    InputSimulator::ReleaseMouse(0);
    Frames(1);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
    // A drag of a scene object, unlocked as the finger lifts: the view stays.
    NoGyro::locked = true;
    InputSimulator::PressFinger(0, {300, 300});
    Frames(1);
    InputSimulator::MoveFinger(0, {400, 300});
    Frames(1);
    // The lock is gone by the frame of the release, so the driver must remember that this drag
    // began locked. Counting only the last 20 px would already add 5 degrees.
    NoGyro::locked = false;
    InputSimulator::ReleaseFinger(0, {420, 300});
    Frames(1);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
}

}  // namespace
