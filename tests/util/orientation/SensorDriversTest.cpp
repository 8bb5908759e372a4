// The sensor view drivers on simulated sensors: the gyroscope with the attitude
// (CameraGyroscope), the gyroscope with gravity (GyroscopeAcc) and the compass with gravity
// (NoGyroButMag), each chosen by a real OrientationMan.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"
#include "util/orientation/CameraGyroscope.h"
#include "util/orientation/GyroscopeAcc.h"
#include "util/orientation/NoGyro.h"
#include "util/orientation/NoGyroButMag.h"
#include "util/orientation/OrientationMan.h"

using namespace engine;
using vandoria::CameraGyroscope;
using vandoria::GyroscopeAcc;
using vandoria::NoGyro;
using vandoria::NoGyroButMag;
using vandoria::OrientationMan;

namespace {

// Predicts the time of the coming frame, so it must equal the step that Frames uses by default.
// 1/64 is exact in binary, so adding it up brings no rounding drift.
constexpr float kDt = 1.0f / 64.0f;

class SensorDriversTest : public testsupport::EngineTest {
protected:
    // A camera turned to `start` whose OrientationMan chooses the driver of the device.
    OrientationMan* View(bool gyro, bool compass, const Quaternion& start = Quaternion::identity()) {
        Platform::SetSupportsGyroscope(gyro);
        Platform::SetSupportsCompass(compass);
        GameObject* go = GameObject::Create("Main Camera");
        // The rotation is set before activation, so the driver meets it as its first pose. No
        // frame is run here, which leaves callers room to change settings before the driver's
        // first frame.
        go->transform()->SetRotation(start);
        go->SetActive(false);
        auto* man = go->AddComponent<OrientationMan>();
        go->SetActive(true);
        return man;
    }
    // The attitude in the scene's frame, as the gyroscope driver takes it.
    static Quaternion SceneAttitude(const Quaternion& attitude) {
        // The order of the factors matters because quaternion products do not commute: the left
        // one turns the reading in the world's frame and the right one in the device's own.
        return Quaternion::Euler(90, 180, 0) * attitude * Quaternion::Euler(0, 0, 180);
    }
    // The angle between the object's image of the world's down and the measured gravity.
    static float GapToGravity(Transform* t, const Vector3& acceleration) {
        // World down is brought into the object's frame and compared with the reading, whose z is
        // negated to match the object's axes. The reading must not be zero, since it would then
        // have no direction. The result is in degrees, and 0 means that the object agrees with
        // gravity.
        const Vector3 v = t->InverseTransformDirection(Vector3::down());
        const Vector3 g = Vector3(acceleration.x, acceleration.y, -acceleration.z).normalized();
        return std::acos(Mathf::Clamp(Vector3::Dot(v, g), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

TEST_F(SensorDriversTest, AGyroscopeReadingZeroAtThreeTestsIsDeadAndItsDriverRemoved) {
    // The y rate that the gyroscope reads, by the time since the driver's first frame.
    const struct {
        const char* name;
        // The three middle windows each surround one test, so a single live reading is enough to
        // keep the driver. The last window closes before the first test, so movement there goes
        // unnoticed. The pair 1, 0 can match no time.
        float from, to;  // non-zero in [from, to]; empty when from > to
        bool dead;
    } cases[] = {
        {"zero throughout", 1, 0, true},
        {"alive at the first test", 0.07f, 0.15f, false},
        {"alive at the second test", 0.18f, 0.26f, false},
        {"alive at the third test", 0.29f, 0.37f, false},
        {"alive only between tests", 0.02f, 0.05f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const Quaternion start = Quaternion::Euler(0, 30, 0);
        // The attitude differs from the start pose, so a driver that works visibly turns the
        // camera and a removed one has something to undo.
        InputSimulator::SetGyroAttitude(Quaternion::Euler(20, 40, 0));
        OrientationMan* man = View(true, true, start);
        Frames(1);
        auto* gyro = man->GetComponent<CameraGyroscope>();
        ASSERT_TRUE(gyro);
        // Negative until the driver has run its first frame, which is when its tests start to
        // count.
        float first = -1;
        bool removedEarly = false;
        while (Time::time() < 0.6f) {
            // The order of the two conditions matters: once first is set, gyro is no longer read,
            // and by then the component it points to may have been removed.
            if (first < 0 && !gyro->oneTime) first = Time::time();
            // The rate must be in place before the frame that reads it, so the time is worked out
            // one frame ahead. Five frames after the first, next is 6 / 64, about 0.094, which
            // lies in the window from 0.07 to 0.15, and the rate becomes 0.5.
            const float next = first < 0 ? 0.0f : Time::time() + kDt - first;
            InputSimulator::SetGyroRotationRateUnbiased(Vector3(0, next >= c.from && next <= c.to ? 0.5f : 0.0f, 0));
            Frames(1);
            // While first is still -1 the difference is at least 1, so frames before the driver's
            // start cannot raise the flag.
            if (Time::time() - first < 0.25f && !man->GetComponent<CameraGyroscope>()) removedEarly = true;
        }
        EXPECT_FALSE(removedEarly) << "three tests take 0.3 s";
        EXPECT_EQ(man->GetComponent<CameraGyroscope>() == nullptr, c.dead);
        if (c.dead) {
            EXPECT_LT(Quaternion::Angle(man->transform()->rotation(), start), 0.01f) << "back to the first pose";
            EXPECT_FALSE(man->GetComponent<NoGyro>()) << "no other driver takes over";
            EXPECT_FALSE(man->GetComponent<GyroscopeAcc>());
        } else {
            EXPECT_GT(Quaternion::Angle(man->transform()->rotation(), start), 1.0f);
        }
    }
}

TEST_F(SensorDriversTest, TheGyroscopeFollowsTheRawAttitudeForTenFramesAfterStartAndResume) {
    const Quaternion attitude = Quaternion::Euler(10, 20, 30);
    InputSimulator::SetGyroAttitude(attitude);
    // The rate disagrees with the constant attitude on purpose: once filtering starts, the view is
    // carried away from the attitude and the two phases can be told apart.
    InputSimulator::SetGyroRotationRateUnbiased(Vector3(0.5f, 0.3f, 0.2f));
    OrientationMan* man = View(true, true);
    Frames(1);
    auto* gyro = man->GetComponent<CameraGyroscope>();
    ASSERT_TRUE(gyro);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    const Quaternion a = SceneAttitude(attitude);
    Transform* t = man->transform();
    // Runs 12 frames and counts those that end on the raw attitude. That is two more than the ten
    // expected, so a driver that never stopped snapping would be caught.
    auto snappedFrames = [&] {
        int snapped = 0;
        for (int i = 0; i < 12; ++i) {
            Frames(1);
            if (Quaternion::Angle(t->rotation(), a) < 0.05f) ++snapped;
        }
        return snapped;
    };
    while (gyro->oneTime) Frames(1);  // the first frame of the driver: snapped
    EXPECT_LT(Quaternion::Angle(t->rotation(), a), 0.05f);
    // The loop above already used up the first of the ten snapped frames.
    EXPECT_EQ(snappedFrames(), 9) << "ten in all, then filtered";
    Frames(20);
    EXPECT_GT(Quaternion::Angle(t->rotation(), a), 5.0f) << "the integrated rate leads, 1 % toward the attitude";

    Application::SetPaused(true);
    Frames(3);
    Application::SetPaused(false);
    // Read before any further frame, so it is the resume itself that restarts the count. That is
    // why the full ten are seen next and not nine.
    EXPECT_EQ(gyro->correctionFrames, 0);
    EXPECT_EQ(snappedFrames(), 10);
    // Only the last two of the 12 frames were filtered, so the gap is asked to be merely above 0.5
    // here and not above 5.
    EXPECT_GT(Quaternion::Angle(t->rotation(), a), 0.5f);

    // Paused by its OrientationMan: nothing turns.
    const Quaternion held = t->rotation();
    man->SetEnabled(false);
    Frames(5);
    // Exact equality is meant: the driver must not write at all, not even a tiny correction.
    EXPECT_EQ(t->rotation(), held);
}

TEST_F(SensorDriversTest, TheGyroscopeCalibrationTurnsAboutTheWorldUp) {
    InputSimulator::SetGyroAttitude(Quaternion::Euler(0, 0, 0));
    OrientationMan* man = View(true, true, Quaternion::Euler(0, 10, 0));
    // Still in time for the driver's first frame, because View has run none.
    man->maintainYAngle = true;
    Frames(2);
    auto* gyro = man->GetComponent<CameraGyroscope>();
    ASSERT_TRUE(gyro);
    EXPECT_FLOAT_EQ(gyro->initialYAngle, 10.0f);
    const float heading = man->transform()->eulerAngles().y;
    EXPECT_NEAR(gyro->calibrationYAngle, gyro->appliedGyroYAngle - 10.0f, 1e-3f) << "kept at the first frame";
    // The value is planted by hand so that the sum is known: 70 applied less the initial 10 gives
    // a calibration of 60, and applying it turns the heading by -60.
    gyro->appliedGyroYAngle = 70.0f;
    gyro->CalibrateYAngle();
    EXPECT_FLOAT_EQ(gyro->calibrationYAngle, 60.0f);
    man->SetEnabled(false);  // so no frame turns it back
    gyro->ApplyCalibration();
    // DeltaAngle takes the short way round, so a heading that passes 0, say from 10 to 310, still
    // counts as -60.
    EXPECT_NEAR(Mathf::DeltaAngle(heading, man->transform()->eulerAngles().y), -60.0f, 1e-2f);
}

TEST_F(SensorDriversTest, WithoutACompassGravityTakesBackOnePercentOfTheGapEachFrame) {
    // A fixed seed gives the same four start poses on every run.
    Random::InitState(47);
    for (int i = 0; i < 4; ++i) {
        Restart();
        const Vector3 acc(0, -1, 0);  // held upright
        InputSimulator::SetAcceleration(acc);
        // With no turning rate, gravity is the only thing that can move the view, and the gap
        // shrinks by the correction alone.
        InputSimulator::SetGyroRotationRateUnbiased(Vector3::zero());
        const Quaternion start = Quaternion::Euler(Random::Range(-60.0f, 60.0f), Random::Range(0.0f, 360.0f), 0);
        OrientationMan* man = View(true, false, start);
        Frames(1);
        ASSERT_TRUE(man->GetComponent<GyroscopeAcc>());
        EXPECT_TRUE(Input::compensateSensors());
        Transform* t = man->transform();
        const float gap = GapToGravity(t, acc);
        man->SetEnabled(false);  // this driver keeps running
        Frames(64);
        // Each frame leaves 99 % of the gap, and 0.99 to the 64th is about 0.526, so a gap of 40
        // degrees ends near 21.
        EXPECT_NEAR(GapToGravity(t, acc), gap * std::pow(0.99f, 64.0f), 0.02f * gap) << gap;
    }
    // The rate turns the object by its raw numbers each frame, whatever the frame time; no
    // acceleration reading, no correction.
    Restart();
    InputSimulator::SetAcceleration(Vector3::zero());
    InputSimulator::SetGyroRotationRateUnbiased(Vector3(0, 2, 0));
    OrientationMan* man = View(true, false);
    Frames(1);
    const float y0 = man->transform()->eulerAngles().y;
    Frames(5, 1.0f / 64.0f);
    // Ten frames at 2 degrees each make 20, turned the negative way. A rate multiplied by the
    // frame time would give these five longer frames twice the turn of the first five.
    Frames(5, 1.0f / 32.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(y0, man->transform()->eulerAngles().y), -20.0f, 1e-2f);
}

TEST_F(SensorDriversTest, WithOnlyACompassTheFieldAndGravityEachTakeTenPercent) {
    InputSimulator::SetAcceleration(Vector3(0, -1, 0));
    InputSimulator::SetCompass(0, Vector3(1, 0, 0));  // the field along the world's right
    OrientationMan* man = View(false, true, Quaternion::Euler(0, 40, 0));
    Frames(1);
    ASSERT_TRUE(man->GetComponent<NoGyroButMag>());
    Transform* t = man->transform();
    // DeltaAngle from 0 gives a signed yaw, so a value just below 360 counts as a small negative
    // angle and the decay can be compared.
    const float y0 = Mathf::DeltaAngle(0, t->eulerAngles().y);
    Frames(10);
    // Ten frames at 90 % leave about 0.349 of the yaw: 36 degrees would become about 12.6.
    EXPECT_NEAR(Mathf::DeltaAngle(0, t->eulerAngles().y), y0 * std::pow(0.9f, 10.0f), 0.05f);
    EXPECT_NEAR(t->eulerAngles().x, 0.0f, 1e-2f);
    // No field reading: that correction is skipped; gravity still pulls.
    InputSimulator::SetCompass(0, Vector3::zero());
    InputSimulator::SetAcceleration(Vector3(0, -1, 1));
    // The gap is taken after the reading has changed and before any frame, so the next frame is
    // the first to act on it. A gap of 45 degrees would become 40.5.
    const float gap = GapToGravity(t, Vector3(0, -1, 1));
    Frames(1);
    EXPECT_NEAR(GapToGravity(t, Vector3(0, -1, 1)), gap * 0.9f, 0.01f * gap);
    InputSimulator::SetAcceleration(Vector3::zero());
    const Quaternion still = t->rotation();
    Frames(3);
    EXPECT_LT(Quaternion::Angle(t->rotation(), still), 1e-3f) << "no reading at all: nothing turns";
}

}  // namespace
