#pragma once
// The bridge to the application's activity: its static operations wrap the activity's
// methods (a failing call reaches the caller, except the wake lock's, which is logged and
// answered false), and, placed by a scene beside an OrientationMan, the component turns the
// object by the rotation the activity computes, averaged over the last `samples` frames.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/platform/PlatformActivity.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CompassJNI : public engine::Behaviour {
public:
    static inline const std::string activityStr = engine::PlatformActivity::ACTIVITY_CLASS;

    engine::Quaternion q0{0.6f, 0.3f, -0.4f, 0.7f};  // the calibration, applied on the left
    engine::Quaternion q;                            // the last rotation read
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};        // the platform's matrix, row by row
    std::vector<engine::Quaternion> past_ag;         // the last calibrated rotations, oldest first
    int samples = 4;

    static engine::PlatformAnswer<bool> isSupported();
    static engine::PlatformAnswer<bool> supportsGyroscope();
    static engine::PlatformAnswer<bool> requestCamera();
    // The platform's answer; a failed call is logged "<requestWakeLook> " + why, and false.
    static bool requestWakeLook();

    // q0 becomes the inverse of the last rotation read, so the present pose reads identity.
    void Calib();
    // The entries of `rotations` summed with each one's sign matched to the running sum,
    // normalised; the newest entry when the sum is too short.
    static engine::Quaternion Average(const std::vector<engine::Quaternion>& rotations);

    // Called before the first frame: attaches the thread, clears the samples, starts the
    // compass (a failed start is logged, and the component then reads nothing).
    void Start() override;
    // Every frame: a first press calibrates, then the matrix is read and the object turned.
    void Update() override;
    // Stops the compass.
    void OnDestroy() override;

private:
    bool started_ = false;
};

}  // namespace vandoria
