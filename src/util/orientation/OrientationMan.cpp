/*
 * Chooses one view driver from what the device reports and later clamps the angles it produces.
 * Start prefers gyroscope with compass, then gyroscope with accelerometer, then compass alone, and
 * last finger dragging. Each driver is given a reference back to this object, through which it
 * calls Limit after turning the view.
 */
#include "util/orientation/OrientationMan.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/CameraGyroscope.h"
#include "util/orientation/CompassJNI.h"
#include "util/orientation/GyroscopeAcc.h"
#include "util/orientation/NoGyro.h"
#include "util/orientation/NoGyroButMag.h"
#include "util/orientation/OrientationSources.h"

namespace vandoria {

ENGINE_COPYABLE(OrientationMan);

using engine::Vector3;

void OrientationMan::Awake() { t = transform(); }

void OrientationMan::Start() {
    orientationSupport = true;
    const bool gyroscope = engine::Platform::supportsGyroscope();
    if (gyroscope) {
        engine::Debug::Log("- Gyroscope supported, switched on");
        engine::Input::gyro().enabled = true;
    }
    // A failing platform call (no activity) ends the choice here, with no driver.
    const engine::PlatformAnswer<bool> compass = CompassJNI::isSupported();
    if (!compass.ok()) {
        engine::Debug::LogError(compass.error);
        return;
    }
    if (gyroscope) {
        if (compass.value) {
            engine::Debug::Log("- supportsGyroscope > using CameraGyroscope");
            gameObject()->AddComponent<CameraGyroscope>()->orientationMan = this;
        } else {
            engine::Debug::Log("- else using accelerometer correction > using GyroscopeAcc");
            gameObject()->AddComponent<GyroscopeAcc>()->orientationMan = this;
        }
        return;
    }
    if (compass.value) {
        gameObject()->AddComponent<NoGyroButMag>()->orientationMan = this;
        DisplayHintVR();
        return;
    }
    // With dontUseNoGyro set, no driver is added at all.
    if (!dontUseNoGyro) gameObject()->AddComponent<NoGyro>()->orientationScr = this;
    orientationSupport = false;
}

float OrientationMan::L(const engine::Vector2& limit, float a) {
    // Euler angles may arrive as 0..360: 350 becomes -10, which limits of -30..30 keep instead of
    // clamping it to 30.
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    const float min = limit.x, max = limit.y;
    if (min > max) return a;
    // A range reaching past 180 is mirrored for negative angles. With limits (170, 190), 185 has
    // become -175, which lies within -190..-170 and is kept; the plain clamp would give 170.
    if (max > 180.0f && a < 0.0f) return engine::Mathf::Clamp(a, -max, -min);
    return engine::Mathf::Clamp(a, min, max);
}

void OrientationMan::Limit(bool nogyro) {
    if (!t) return;
    // Finger drags pass nogyro as true and so keep the angle clamp even when a custom limiter is
    // installed.
    if (customLimiter && !nogyro) {
        customLimiter(t);
        return;
    }
    const Vector3 e = t->localEulerAngles();
    SetRot(e.x, e.y, e.z, nogyro);
}

void OrientationMan::SetRot(float x, float y, float z, bool nogyro) {
    if (!t) return;
    // For finger drags limitZOnNoGyroscope forces the roll to 0, whatever LimitAngleZ says.
    const float zz = nogyro && limitZOnNoGyroscope ? 0.0f : L(LimitAngleZ, z);
    t->SetLocalEulerAngles(Vector3(L(LimitAngleX, x), L(LimitAngleY, y), zz));
}

void OrientationMan::DisplayHintVR() {
    const bool flag = OrientationSources::enableHintVR ? OrientationSources::enableHintVR() : true;
    engine::Debug::Log(std::string("= DisplayHintVR - ") + (flag ? "True" : "False"));
    if (!uiHintVR) return;
    // The hooks may be unset, so each is tested before its call; the order of these conditions
    // matters.
    if (displayHintVR && OrientationSources::showsWhenSet && OrientationSources::showsWhenSet(uiHintVR.get()) &&
        OrientationSources::showHint)
        OrientationSources::showHint(uiHintVR.get());
    else
        engine::Debug::Log("- UIHintVR not assigned.");
}

}  // namespace vandoria
