/*
 * Turns held keys and right-button drags into accelerometer and gyroscope readings. Key and
 * RightDrag only record state; Step moves the tilt and sends the result to InputSimulator. All
 * callers share the one instance from Get.
 */
#include "engine/present/SensorSimulator.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSimulator.h"

namespace engine {

namespace {
// One axis: toward the held side, else back toward level, within the limit.
float Move(float a, int dir, float by) {
    // A step of 0.016 s moves 90 * 0.016 = 1.44 degrees. On release, an angle of 1 stops at 0
    // instead of swinging past level.
    if (dir != 0) return std::clamp(a + dir * by, -SensorSimulator::LIMIT, SensorSimulator::LIMIT);
    if (a > 0) return std::max(0.0f, a - by);
    return std::min(0.0f, a + by);
}
}  // namespace

SensorSimulator& SensorSimulator::Get() {
    static SensorSimulator s;
    return s;
}

void SensorSimulator::Key(KeyCode key, bool down) {
    switch (key) {
        case KeyCode::LeftArrow: left_ = down; break;
        case KeyCode::RightArrow: right_ = down; break;
        case KeyCode::UpArrow: up_ = down; break;
        case KeyCode::DownArrow: down_ = down; break;
        case KeyCode::A: keyA_ = down; break;
        case KeyCode::D: keyD_ = down; break;
        case KeyCode::W: keyW_ = down; break;
        case KeyCode::S: keyS_ = down; break;
        default: break;
    }
}

void SensorSimulator::RightDrag(Vector2 delta) {
    if (!gyro) return;
    yaw += delta.x * DRAG_DEGREES;
    // Stops short of straight up or down. A drag of 40 pixels up lowers lookPitch by 10 degrees.
    lookPitch = std::clamp(lookPitch - delta.y * DRAG_DEGREES, -89.0f, 89.0f);
}

void SensorSimulator::Step(float dt) {
    // After a long stall the tilt moves at most 90 * 0.25 = 22.5 degrees.
    dt = std::clamp(dt, 0.0f, 0.25f);
    // Arrow and letter for one side count once, and opposite sides held together cancel to 0,
    // which levels the device.
    const int r = (right_ || keyD_ ? 1 : 0) - (left_ || keyA_ ? 1 : 0);
    const int p = (up_ || keyW_ ? 1 : 0) - (down_ || keyS_ ? 1 : 0);
    roll = Move(roll, r, RATE * dt);
    pitch = Move(pitch, p, RATE * dt);
    InputSimulator::SetAcceleration(Acceleration());
    if (gyro) InputSimulator::SetGyroAttitude(Attitude());
}

Vector3 SensorSimulator::Acceleration() const {
    const float r = roll * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
    // Roll 30 with pitch 0 reads about (0.5, 0, -0.87).
    return Vector3(std::sin(r), std::sin(p), -std::cos(r) * std::cos(p));
}

Quaternion SensorSimulator::Attitude() const { return Quaternion::Euler(lookPitch, yaw, 0.0f); }

}  // namespace engine
