/*
 * Feeds simulated input into InputDevice. Finger, mouse, key and text calls queue events that take
 * effect when the device next applies a frame, so pressing and releasing the same key in one go
 * shows the press in one frame and the release in the next. Sensor calls overwrite the device's
 * next set of values instead, and the last write before that frame wins.
 */
#include "engine/input/InputSimulator.h"

#include "engine/input/InputDevice.h"

namespace engine {

namespace {
using K = InputDevice::Event::Kind;
// hasPosition matters for finger up and cancel: left true with a default p, it would make the
// device move the finger to that point before ending it.
void Q(K kind, int id, const Vector2& p = {}, bool hasPosition = true) {
    InputDevice::Event e;
    e.kind = kind;
    e.id = id;
    e.position = p;
    e.hasPosition = hasPosition;
    InputDevice::Get().Queue(std::move(e));
}
InputDevice::Sensors& Next() { return InputDevice::Get().nextSensors(); }
}  // namespace

void InputSimulator::PressFinger(int id, const Vector2& p) { Q(K::FingerDown, id, p); }
void InputSimulator::MoveFinger(int id, const Vector2& p) { Q(K::FingerMove, id, p); }
void InputSimulator::ReleaseFinger(int id) { Q(K::FingerUp, id, {}, false); }
void InputSimulator::ReleaseFinger(int id, const Vector2& p) { Q(K::FingerUp, id, p); }
void InputSimulator::CancelFinger(int id) { Q(K::FingerCancel, id, {}, false); }

void InputSimulator::MoveMouse(const Vector2& p) { Q(K::MouseMove, 0, p); }
void InputSimulator::PressMouse(int button) { Q(K::MouseDown, button); }
void InputSimulator::ReleaseMouse(int button) { Q(K::MouseUp, button); }
// The scroll amount travels in the position field, and the device sums it over the frame.
void InputSimulator::ScrollMouse(const Vector2& d) { Q(K::Scroll, 0, d); }

void InputSimulator::PressKey(KeyCode k) { Q(K::KeyDown, static_cast<int>(k)); }
void InputSimulator::ReleaseKey(KeyCode k) { Q(K::KeyUp, static_cast<int>(k)); }
// Fills inputString alone; no key is pressed, so GetKey does not see the typed letters.
void InputSimulator::TypeText(const std::string& text) {
    InputDevice::Event e;
    e.kind = K::Text;
    e.text = text;
    InputDevice::Get().Queue(std::move(e));
}

void InputSimulator::SetAcceleration(const Vector3& g) { Next().acceleration = g; }
void InputSimulator::SetGyroAttitude(const Quaternion& q) { Next().attitude = q; }
// Writes both rates. To make them differ, call SetGyroRotationRateUnbiased after this.
void InputSimulator::SetGyroRotationRate(const Vector3& r) {
    Next().rotationRate = r;
    Next().rotationRateUnbiased = r;
}
void InputSimulator::SetGyroRotationRateUnbiased(const Vector3& r) { Next().rotationRateUnbiased = r; }
void InputSimulator::SetGyroGravity(const Vector3& g) { Next().gravity = g; }
void InputSimulator::SetCompass(float heading, const Vector3& raw) {
    Next().heading = heading;
    Next().rawVector = raw;
}

}  // namespace engine
