#pragma once
// The look-around driver of a view object (a camera, or whatever is turned): when it starts
// it adds, once, the device-orientation driver the device supports (CameraGyroscope,
// GyroscopeAcc, NoGyroButMag or the finger's NoGyro) and clamps the angles that driver
// makes. Disabling it pauses the CameraGyroscope and NoGyro drivers.
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class OrientationMan : public engine::Behaviour {
public:
    bool displayHintVR = false;                // show the turn-the-device hint with the compass driver
    engine::Ref<engine::Behaviour> uiHintVR;   // that hint panel (a UIHintVR), may be absent
    engine::Vector2 LimitAngleX{1.0f, -1.0f};  // (min, max) degrees; min > max: no limit
    engine::Vector2 LimitAngleY{1.0f, -1.0f};
    engine::Vector2 LimitAngleZ{1.0f, -1.0f};
    bool maintainYAngle = false;
    bool freeRotationMode = false;  // the finger driver turns about the object's own axes
    bool limitZOnNoGyroscope = true;
    std::function<void(engine::Transform*)> customLimiter;  // replaces the clamp for sensor drivers
    engine::Ref<engine::Component> handler, gyro;           // kept for the scenes; unused here
    engine::Transform* t = nullptr;                         // the object turned, taken when it wakes
    bool dontUseNoGyro = false;
    bool orientationSupport = false;  // after start: a sensor driver was chosen

    // Called when created: takes its own transform.
    void Awake() override;
    // Called before the first frame: picks and adds the driver, once. A failing platform
    // call (the activity absent) is logged and ends the choice with no driver.
    void Start() override;

    // The clamp every driver runs after turning the object.
    void Limit(bool nogyro);
    void SetRot(float x, float y, float z, bool nogyro);
    // Sets the hint's flag and, when asked to and the panel shows when set, shows it.
    void DisplayHintVR();
    // One angle brought into [-180, 180] and clamped to (min, max) as the limits read.
    static float L(const engine::Vector2& limit, float a);
};

}  // namespace vandoria
