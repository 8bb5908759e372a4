// The compass bridge on the activity layer: its counted start and end, the rotation read
// from the activity's matrix, the calibration by a touch, the averaged samples, and the
// platform questions it and Permissions pass on.
#include "util/orientation/CompassJNI.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformActivity.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/orientation/OrientationMan.h"
#include "util/orientation/Permissions.h"

using namespace engine;
using vandoria::CompassJNI;
using vandoria::OrientationMan;
using vandoria::Permissions;

namespace {

class CompassJNITest : public testsupport::EngineTest {
protected:
    // The activity's matrix for a device pose `q`: its last column the pose's forward, its
    // middle column the pose's down (the first column is not read).
    static std::array<float, 9> MatrixFor(const Quaternion& q) {
        const Vector3 f = q * Vector3::forward();
        const Vector3 d = q * Vector3::down();
        return {1, d.x, f.x, 0, d.y, f.y, 0, d.z, f.z};
    }
    // A view with an OrientationMan (no sensors: it keeps the finger driver off) and the compass.
    CompassJNI* Compass() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        go->AddComponent<OrientationMan>()->dontUseNoGyro = true;
        auto* compass = go->AddComponent<CompassJNI>();
        go->SetActive(true);
        return compass;
    }
};

TEST_F(CompassJNITest, TheActivityMatrixTurnsTheViewFromTheCalibratedPose) {
    Random::InitState(2108);
    const Quaternion pose = Random::rotation();
    PlatformActivity::SetRotationMatrix(MatrixFor(pose));
    CompassJNI* compass = Compass();
    Frames(2);
    EXPECT_EQ(PlatformActivity::compassStarts(), 1);
    ASSERT_EQ(compass->past_ag.size(), 4u);
    EXPECT_LT(Quaternion::Angle(compass->q, pose), 0.01f) << "the pose read back from the matrix";

    Debug::Capture log;
    InputSimulator::PressFinger(0, {200, 200});  // a touch calibrates: this pose is straight ahead
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    EXPECT_EQ(log.entries().size(), 1u) << "the new calibration is logged";
    Frames(3);
    Transform* t = compass->transform();
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::identity()), 0.01f);

    // The device turns 30 degrees about its up: the view follows over the four samples.
    PlatformActivity::SetRotationMatrix(MatrixFor(pose * Quaternion::Euler(0, 30, 0)));
    Frames(2);
    EXPECT_NEAR(t->eulerAngles().y, 15.0f, 0.05f) << "two old samples, two new";
    Frames(2);
    EXPECT_NEAR(t->eulerAngles().y, 30.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity()), 30.0f, 0.05f);
    // Then the OrientationMan's clamp.
    compass->GetComponent<OrientationMan>()->LimitAngleY = {-10, 10};
    Frames(1);
    EXPECT_NEAR(t->eulerAngles().y, 10.0f, 0.05f);

    Destroy(compass->gameObject());
    Frames(1);
    EXPECT_EQ(PlatformActivity::compassEnds(), 1);
}

TEST_F(CompassJNITest, TheAverageMatchesEachSampleSignToTheRunningSum) {
    std::vector<Quaternion> turns;
    for (float y : {0.0f, 10.0f, 20.0f, 30.0f}) turns.push_back(Quaternion::Euler(0, y, 0));
    std::vector<Quaternion> flipped = turns;
    flipped[1] = Quaternion(-flipped[1].x, -flipped[1].y, -flipped[1].z, -flipped[1].w);  // the same turn
    flipped[3] = Quaternion(-flipped[3].x, -flipped[3].y, -flipped[3].z, -flipped[3].w);
    for (const auto* set : {&turns, &flipped})
        EXPECT_LT(Quaternion::Angle(CompassJNI::Average(*set), Quaternion::Euler(0, 15, 0)), 0.05f);
    // No length to normalise (the empty samples of the first frames): the newest entry.
    const Quaternion zero(0, 0, 0, 0);
    const Quaternion last = Quaternion::Euler(0, 5, 0);
    EXPECT_EQ(CompassJNI::Average({zero, zero, zero, last}), CompassJNI::Average({last}));
    const Quaternion onlyZeros = CompassJNI::Average({zero, zero});
    EXPECT_EQ(onlyZeros.w, 0.0f);
}

TEST_F(CompassJNITest, PlatformQuestionsPassFailuresOnExceptTheWakeLock) {
    Platform::SetSupportsCompass(true);
    Platform::SetCameraPermissionAnswer(true);
    EXPECT_TRUE(CompassJNI::isSupported().value);
    EXPECT_FALSE(CompassJNI::supportsGyroscope().value);
    EXPECT_TRUE(Permissions::RequestCamera().value);
    EXPECT_TRUE(Permissions::RequestWakeLook());
    {
        Debug::Capture log;
        Platform::SetWakeLockFailure("screen lock service gone");
        EXPECT_FALSE(CompassJNI::requestWakeLook());
        EXPECT_FALSE(Permissions::RequestWakeLook());
        ASSERT_EQ(log.entries().size(), 2u);
        EXPECT_EQ(log.entries()[0].type, LogType::Error);
        EXPECT_EQ(log.entries()[0].message, "<requestWakeLook> screen lock service gone");
    }
    PlatformActivity::SetActivityAbsent(true);
    for (const auto& a : {CompassJNI::isSupported(), CompassJNI::supportsGyroscope(), Permissions::RequestCamera()})
        EXPECT_FALSE(a.ok());
    // A compass that cannot start reads nothing and does not end.
    Debug::Capture log;
    CompassJNI* compass = Compass();
    compass->transform()->SetEulerAngles({0, 50, 0});
    Frames(3);
    EXPECT_EQ(log.Count("no current activity (calling startCompass)"), 1u);
    EXPECT_EQ(log.Count("getR"), 0u);
    EXPECT_NEAR(compass->transform()->eulerAngles().y, 50.0f, 1e-3f);
    Destroy(compass->gameObject());
    Frames(1);
    EXPECT_EQ(PlatformActivity::compassEnds(), 0);
}

}  // namespace
