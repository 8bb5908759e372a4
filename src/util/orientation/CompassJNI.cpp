/*
 * Turns the object by a rotation matrix fetched from the platform activity. Each frame the nine
 * entries become a quaternion, the calibration is applied on its left, and the result joins a
 * sliding window whose average is set on the transform and then limited. Nothing is read or
 * stopped unless the start call succeeded.
 */
#include "util/orientation/CompassJNI.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(CompassJNI);

using engine::PlatformActivity;
using engine::PlatformAnswer;
using engine::Quaternion;
using engine::Vector3;

PlatformAnswer<bool> CompassJNI::isSupported() { return PlatformActivity::CallBool("supportsCompass", activityStr); }

PlatformAnswer<bool> CompassJNI::supportsGyroscope() {
    return PlatformActivity::CallBool("supportsGyroscope", activityStr);
}

PlatformAnswer<bool> CompassJNI::requestCamera() { return PlatformActivity::CallBool("requestCamera", activityStr); }

bool CompassJNI::requestWakeLook() {
    const PlatformAnswer<bool> a = PlatformActivity::CallBool("requestWakeLook", activityStr);
    if (!a.ok()) {
        engine::Debug::LogError("<requestWakeLook> " + a.error);
        return false;
    }
    return a.value;
}

void CompassJNI::Calib() {
    q0 = Quaternion::Inverse(q);
    std::ostringstream line;
    line << "(" << q0.x << ", " << q0.y << ", " << q0.z << ", " << q0.w << ")";
    engine::Debug::Log(line.str());
}

// A quaternion and its negative are the same rotation, so without matching signs two nearly equal
// samples could cancel out in the sum.
Quaternion CompassJNI::Average(const std::vector<Quaternion>& rotations) {
    glm::quat sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (const Quaternion& r : rotations) {
        // Against a zero sum the dot is 0, so the first entry is subtracted and the sum comes
        // out negated: the same rotation.
        if (glm::dot(sum, glm::quat(r)) > 0.0f)
            sum = sum + glm::quat(r);
        else
            sum = sum - glm::quat(r);
    }
    if (glm::length(sum) > 0.0001f) return glm::normalize(sum);
    return rotations.empty() ? Quaternion::identity() : rotations.back();
}

void CompassJNI::Start() {
    PlatformActivity::AttachCurrentThread();
    // Zero quaternions add nothing to the sum, so until the window fills the average rests on real
    // readings alone. At least one slot is kept because Update erases the first element each
    // frame.
    past_ag.assign(static_cast<std::size_t>(samples > 0 ? samples : 1), Quaternion(glm::quat(0, 0, 0, 0)));
    const PlatformAnswer<bool> a = PlatformActivity::Call("startCompass", activityStr);
    if (!a.ok()) {
        engine::Debug::LogError(a.error);
        return;
    }
    started_ = true;
}

void CompassJNI::OnDestroy() {
    if (!started_) return;
    const PlatformAnswer<bool> a = PlatformActivity::Call("endCompass", activityStr);
    if (!a.ok()) engine::Debug::LogError(a.error);
}

void CompassJNI::Update() {
    if (!started_) return;  // the compass could not be started: nothing to read
    bool pressed = engine::Input::GetMouseButtonDown(0);
    if (engine::Input::touchCount() > 0) pressed = engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    // Runs before this frame's matrix is read, so it inverts the previous frame's q. Samples
    // already in past_ag keep the old calibration until they are pushed out, so the view settles
    // over `samples` frames.
    if (pressed) Calib();
    // A failure midway leaves R partly updated, but q and past_ag change only after all nine
    // entries have arrived.
    for (int i = 0; i < 9; ++i) {
        const PlatformAnswer<float> a = PlatformActivity::CallFloat("getR", i, activityStr);
        if (!a.ok()) {
            // The frame's reading failed: the object keeps its rotation.
            engine::Debug::LogError(a.error);
            return;
        }
        R[i] = a.value;
    }
    // The matrix's third column is forward and its negated second column is up: an identity matrix
    // gives forward (0, 0, 1) and up (0, -1, 0).
    q = Quaternion::LookRotation(Vector3(R[2], R[5], R[8]), Vector3(-R[1], -R[4], -R[7]));
    past_ag.erase(past_ag.begin());
    past_ag.push_back(q0 * q);
    transform()->SetRotation(Average(past_ag));
    if (auto* man = GetComponent<OrientationMan>()) man->Limit(false);
}

}  // namespace vandoria
