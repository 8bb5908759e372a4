#pragma once
// The gyroscope-and-compass view driver: each frame the rotation rate turns the object and
// the result is pulled 1 % toward the device's attitude; the first ten frames (and ten after
// each resume) take the attitude as it is. A gyroscope that reads a y rate of exactly 0 three
// times at 0.1 s intervals is taken as dead: the driver removes itself and the object goes
// back to its first rotation.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class OrientationMan;

class CameraGyroscope : public engine::Behaviour {
public:
    static constexpr int SNAPPED_FRAMES = 10;
    static constexpr float DEAD_TEST_SECONDS = 0.1f;

    float initialYAngle = 0.0f;      // the object's heading at initialisation
    float appliedGyroYAngle = 0.0f;  // the heading after the last step
    float calibrationYAngle = 0.0f;
    engine::Quaternion initialRotation;
    bool oneTime = true;  // until the first step
    engine::Ref<OrientationMan> orientationMan;
    engine::Transform* t = nullptr;
    int correctionFrames = 0;

    // Offered to the scenes' controls.
    void CalibrateYAngle();
    // Turns the object about the world's up by -calibrationYAngle.
    void ApplyCalibration();

    // Called before the first frame and each time it is enabled: takes the first pose, asks
    // for 60 frames a second.
    void Start() override;
    void OnEnable() override;
    // Every frame while the OrientationMan beside it is enabled.
    void Update() override;
    // Coming back from a pause, the next ten frames snap to the attitude again.
    void OnApplicationPause(bool paused) override;

private:
    void Init();
    engine::Routine DeadGyroscopeTest();
};

}  // namespace vandoria
