/*
 * Drives the view by gyroscope, using the device's attitude to hold back drift. Each step
 * integrates the rotation rate, builds the attitude pose, blends the two and hands the result to
 * OrientationMan's limit. The first step also starts a coroutine that watches for a dead sensor.
 */
#include "util/orientation/CameraGyroscope.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(CameraGyroscope);

using engine::Input;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Runs at start and on each enable, so enabling again replaces the reference heading and the pose
// a dead sensor falls back to.
void CameraGyroscope::Init() {
    t = transform();
    engine::Application::SetTargetFrameRate(60);
    initialYAngle = t->eulerAngles().y;
    initialRotation = t->rotation();
}

void CameraGyroscope::Start() { Init(); }

void CameraGyroscope::OnEnable() { Init(); }

void CameraGyroscope::OnApplicationPause(bool paused) {
    if (!paused) correctionFrames = 0;
}

void CameraGyroscope::CalibrateYAngle() { calibrationYAngle = appliedGyroYAngle - initialYAngle; }

void CameraGyroscope::ApplyCalibration() {
    // If the heading was 30 at initialisation and 50 when calibrated, calibrationYAngle is 20 and
    // this turns the object by -20.
    if (t) t->Rotate(Vector3::up(), -calibrationYAngle, Transform::Space::World);
}

void CameraGyroscope::Update() {
    if (!orientationMan) orientationMan = GetComponent<OrientationMan>();
    if (!orientationMan || !orientationMan->enabled() || !t) return;
    // The rate is the raw numbers per frame, as the device gives them (not scaled by time).
    const Vector3 w = Input::gyro().rotationRateUnbiased();
    t->Rotate(Vector3(-w.x, -w.y, w.z), Transform::Space::Self);
    // Saved now because the transform is next overwritten to build the attitude pose.
    const Quaternion integrated = t->rotation();
    // The attitude in the scene's frame.
    t->SetRotation(Input::gyro().attitude());
    t->Rotate(Vector3(0.0f, 0.0f, 180.0f), Transform::Space::Self);
    t->Rotate(Vector3(90.0f, 180.0f, 0.0f), Transform::Space::World);
    if (correctionFrames < SNAPPED_FRAMES)
        ++correctionFrames;
    else
        t->SetRotation(Quaternion::Lerp(t->rotation(), integrated, 0.99f));
    appliedGyroYAngle = t->eulerAngles().y;
    // Waits for the first step, since appliedGyroYAngle holds no sensor heading before it.
    if (oneTime) {
        oneTime = false;
        if (orientationMan->maintainYAngle) calibrationYAngle = appliedGyroYAngle - initialYAngle;
        StartCoroutine(DeadGyroscopeTest());
    }
    orientationMan->Limit(false);
}

engine::Routine CameraGyroscope::DeadGyroscopeTest() {
    int zeros = 0;
    while (true) {
        co_await engine::Wait::Seconds(DEAD_TEST_SECONDS);
        // One non-zero reading ends the test for good; only three zeros in a row reach the code
        // below.
        if (Input::gyro().rotationRateUnbiased().y != 0.0f) co_return;  // alive
        if (++zeros < 3) continue;
        // Dead: back to the first pose, and no other driver takes over.
        if (t) t->SetRotation(initialRotation);
        engine::Destroy(this);
        co_return;
    }
}

}  // namespace vandoria
