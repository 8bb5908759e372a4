/*
 * Answers polling calls for touches, mouse, keys and sensors by reading the state InputDevice
 * holds for the current frame. Nothing is stored here, so repeated calls between two device
 * updates see the same presses and touches. Button and key queries check their range before
 * indexing, and an invalid one reads as not pressed.
 */
#include "engine/input/Input.h"

#include "engine/input/InputDevice.h"

namespace engine {

namespace {
InputDevice& D() { return InputDevice::Get(); }
bool ValidButton(int b) { return b >= 0 && b < InputDevice::kMouseButtons; }
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
}  // namespace

// While enabled is false each gyroscope reading is identity or zero, which a caller can't tell
// from a device at rest.
Quaternion Gyroscope::attitude() const { return enabled ? D().sensors.attitude : Quaternion::identity(); }
Vector3 Gyroscope::rotationRate() const { return enabled ? D().sensors.rotationRate : Vector3::zero(); }
Vector3 Gyroscope::rotationRateUnbiased() const { return enabled ? D().sensors.rotationRateUnbiased : Vector3::zero(); }
Vector3 Gyroscope::gravity() const { return enabled ? D().sensors.gravity : Vector3::zero(); }
Vector3 Gyroscope::userAcceleration() const { return enabled ? D().sensors.userAcceleration : Vector3::zero(); }

// Returns the same stored heading as magneticHeading, so the two don't differ.
float Compass::trueHeading() const { return enabled ? D().sensors.heading : 0.0f; }
float Compass::magneticHeading() const { return enabled ? D().sensors.heading : 0.0f; }
// A fixed figure that shows whether the compass is on, not a measured error.
float Compass::headingAccuracy() const { return enabled ? 1.0f : 0.0f; }
Vector3 Compass::rawVector() const { return enabled ? D().sensors.rawVector : Vector3::zero(); }

int Input::touchCount() { return static_cast<int>(D().touches.size()); }
// An index outside the list gives a default Touch. The result is a copy, so it stays usable after
// the device changes its list.
Touch Input::GetTouch(int index) {
    auto& t = D().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}
bool Input::touchSupported() { return D().touchSupported; }
void Input::SetTouchSupported(bool s) { D().touchSupported = s; }
bool Input::multiTouchEnabled() { return D().multiTouch; }
// Checked when a finger goes down, so fingers already on the screen carry on after it is switched
// off.
void Input::SetMultiTouchEnabled(bool e) { D().multiTouch = e; }
bool Input::simulateMouseWithTouches() { return D().mouseFromTouches; }
void Input::SetSimulateMouseWithTouches(bool on) { D().mouseFromTouches = on; }

bool Input::GetMouseButton(int b) { return ValidButton(b) && D().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && D().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && D().mouseUp[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return Vector3(D().mousePosition.x, D().mousePosition.y, 0.0f); }
Vector2 Input::mouseScrollDelta() { return D().scrollDelta; }
bool Input::mousePresent() { return D().mouseSeen; }

bool Input::GetKey(KeyCode k) { return ValidKey(k) && D().keyHeld[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && D().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && D().keyUp[static_cast<size_t>(k)]; }
// True for as long as a key or button is held, while anyKeyDown is true just in the frame one goes
// down. A finger that drives mouse button 0 counts in both.
bool Input::anyKey() {
    for (bool b : D().keyHeld)
        if (b) return true;
    for (bool b : D().mouseHeld)
        if (b) return true;
    return false;
}
bool Input::anyKeyDown() {
    for (bool b : D().keyDown)
        if (b) return true;
    for (bool b : D().mouseDown)
        if (b) return true;
    return false;
}
// Refers to the device's own string, which is cleared and refilled each frame; copy it to keep the
// text.
const std::string& Input::inputString() { return D().inputString; }

Vector3 Input::acceleration() { return D().sensors.acceleration; }
Gyroscope& Input::gyro() { return D().gyro; }
Compass& Input::compass() { return D().compass; }
bool Input::compensateSensors() { return D().compensateSensors; }
void Input::SetCompensateSensors(bool on) { D().compensateSensors = on; }

}  // namespace engine
