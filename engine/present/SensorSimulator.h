#pragma once
// The desktop's stand-in for a phone's motion sensors, the one writer of the simulated
// accelerometer: arrows and WASD tilt the device at 90 degrees a second up to 30 (right or
// D rolls right, up or W takes the top edge down), and it levels again when they are
// released; each frame sends the reading (sin roll, sin pitch, -cos roll cos pitch), flat
// (0, 0, -1). With the gyroscope on (`--sensors gyro`), a right-button drag turns the
// simulated attitude. Pure: InputPump feeds it, Presenter steps it once a frame.
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

class SensorSimulator {
public:
    static constexpr float RATE = 90.0f;         // degrees per second
    static constexpr float LIMIT = 30.0f;        // degrees
    static constexpr float DRAG_DEGREES = 0.25f;  // attitude turn per pixel of right drag

    static SensorSimulator& Get();

    bool gyro = false;
    float roll = 0.0f, pitch = 0.0f;  // degrees
    float yaw = 0.0f, lookPitch = 0.0f;  // the gyroscope attitude's angles, degrees

    // A key went down or up; keys the tilt does not use are ignored.
    void Key(KeyCode key, bool down);
    // The pointer moved by `delta` pixels (y up) with the right button held.
    void RightDrag(Vector2 delta);
    // Advances the tilt by `dt` seconds and sends the readings.
    void Step(float dt);
    Vector3 Acceleration() const;
    Quaternion Attitude() const;
    void Reset() { *this = SensorSimulator(); }

private:
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool keyA_ = false, keyD_ = false, keyW_ = false, keyS_ = false;
};

}  // namespace engine
