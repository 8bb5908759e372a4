#include "util/orientation/OrientationMan.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/orientation/GyroscopeAcc.h"
#include "util/orientation/NoGyro.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Platform;
using engine::Vector2;
using engine::Vector3;
using vandoria::GyroscopeAcc;
using vandoria::NoGyro;
using vandoria::OrientationMan;

namespace {

class OrientationManTest : public testsupport::EngineTest {
protected:
    OrientationMan* View(bool noFinger = false) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        auto* man = go->AddComponent<OrientationMan>();
        man->dontUseNoGyro = noFinger;
        go->SetActive(true);
        Frames(1);
        return man;
    }
    void Drag(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        InputSimulator::MoveFinger(0, to);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
};

TEST(OrientationManLimitTest, AnglesFoldAndClampAsTheLimitsRead) {
    struct Case {
        Vector2 limit;
        float in, out;
    } cases[] = {
        {{-30, 30}, 350, -10}, {{-30, 30}, 300, -30}, {{10, 350}, -5, -10},
        {{10, 350}, 5, 10},    {{1, -1}, 270, -90},   {{1, -1}, -200, 160},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(OrientationMan::L(c.limit, c.in), c.out) << c.in;
}

TEST_F(OrientationManTest, EachDeviceGetsItsDriver) {
    OrientationMan* desk = View();
    EXPECT_TRUE(desk->GetComponent<NoGyro>());
    EXPECT_FALSE(desk->orientationSupport);
    OrientationMan* none = View(true);
    EXPECT_FALSE(none->GetComponent<NoGyro>());
    EXPECT_FALSE(none->orientationSupport);
    Platform::SetSupportsGyroscope(true);
    OrientationMan* gyro = View();
    EXPECT_TRUE(gyro->GetComponent<GyroscopeAcc>());
    EXPECT_FALSE(gyro->GetComponent<NoGyro>());
    EXPECT_TRUE(gyro->orientationSupport);
}

TEST_F(OrientationManTest, AFingerDragTurnsTheViewUnlessLockedOrDisabled) {
    OrientationMan* man = View();
    man->LimitAngleX = {-30, 30};
    engine::Transform* t = man->transform();
    Drag({100, 100}, {140, 60});  // 40 px right, 40 px down: yaw +10, pitch +10
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().x, 10.0f, 1e-3f);
    Drag({100, 100}, {100, 20});  // pitch +20 to 30
    Drag({100, 100}, {100, 40});  // pitch +15, held at 30
    EXPECT_NEAR(t->localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);

    const auto before = t->localRotation;
    NoGyro::locked = true;
    Drag({100, 100}, {300, 100});
    EXPECT_EQ(t->localRotation, before) << "a piece is being dragged";
    NoGyro::locked = false;
    man->SetEnabled(false);
    Drag({100, 100}, {300, 100});
    EXPECT_EQ(t->localRotation, before) << "the view is frozen";
    man->SetEnabled(true);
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
    NoGyro::locked = false;
    InputSimulator::ReleaseFinger(0, {420, 300});
    Frames(1);
    EXPECT_NEAR(t->localEulerAngles().y, 10.0f, 1e-3f);
}

}  // namespace
