#include "util/orientation/OrientationMan.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/GyroscopeAcc.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

ENGINE_COPYABLE(OrientationMan);

using engine::Vector3;

void OrientationMan::Awake() { t = transform(); }

void OrientationMan::Start() {
    orientationSupport = true;
    if (engine::Platform::supportsGyroscope()) {
        engine::Debug::Log("- Gyroscope supported, switched on");
        engine::Input::gyro().enabled = true;
        // The compass-corrected driver needs the platform's rotation matrix, which this
        // build has no bridge to; the accelerometer-corrected one serves both cases.
        if (engine::Platform::supportsCompass())
            engine::Debug::Log("- supportsGyroscope > using CameraGyroscope");
        else
            engine::Debug::Log("- else using accelerometer correction > using GyroscopeAcc");
        gameObject()->AddComponent<GyroscopeAcc>()->orientationMan = this;
        return;
    }
    if (!dontUseNoGyro) gameObject()->AddComponent<NoGyro>()->orientationScr = this;
    orientationSupport = false;
}

float OrientationMan::L(const engine::Vector2& limit, float a) {
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    const float min = limit.x, max = limit.y;
    if (min > max) return a;
    if (max > 180.0f && a < 0.0f) return engine::Mathf::Clamp(a, -max, -min);
    return engine::Mathf::Clamp(a, min, max);
}

void OrientationMan::Limit(bool nogyro) {
    if (!t) return;
    if (customLimiter && !nogyro) {
        customLimiter(t);
        return;
    }
    const Vector3 e = t->localEulerAngles();
    SetRot(e.x, e.y, e.z, nogyro);
}

void OrientationMan::SetRot(float x, float y, float z, bool nogyro) {
    if (!t) return;
    const float zz = nogyro && limitZOnNoGyroscope ? 0.0f : L(LimitAngleZ, z);
    t->SetLocalEulerAngles(Vector3(L(LimitAngleX, x), L(LimitAngleY, y), zz));
}

void OrientationMan::DisplayHintVR() {
    engine::Debug::Log("= DisplayHintVR - True");
    if (displayHint) displayHint(displayHintVR);
}

}  // namespace vandoria
