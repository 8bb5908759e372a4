#pragma once
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. Positions are screen pixels, origin at the
// bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where the finger went down
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Keys the system reads; the presenter maps its keyboard and the device's back button.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    Count
};

// The gyroscope. Readings are those of the current frame, and only while `enabled`
// (identity and zero otherwise).
class Gyroscope {
public:
    bool enabled = false;
    Quaternion attitude() const;
    // Rotation rate about the device axes (radians per second), as measured / with the
    // drift removed.
    Vector3 rotationRate() const;
    Vector3 rotationRateUnbiased() const;
    Vector3 gravity() const;
    Vector3 userAcceleration() const;
    float updateInterval = 1.0f / 60.0f;
};

// The magnetometer. Readings only while `enabled`.
class Compass {
public:
    bool enabled = false;
    // Degrees from north, [0, 360).
    float trueHeading() const;
    float magneticHeading() const;
    float headingAccuracy() const;
    // The raw field in microtesla, device axes.
    Vector3 rawVector() const;
};

// Touch, mouse, keyboard and sensor state of the current frame. Events (from the
// presenter or InputSimulator) are applied at the start of each frame, so Down/Up flags
// and Began/Ended phases hold for exactly one frame.
class Input {
public:
    static int touchCount();
    // The i-th touch of this frame (in the order the fingers went down); a default
    // touch when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void SetTouchSupported(bool supported);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // When on (the default), the first finger also drives mouse button 0 and the mouse
    // position, as on a phone.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);

    // Buttons 0 (left / primary), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // "Mouse X" and "Mouse Y": the pointer's movement since the last frame in pixels times
    // 0.1 (a finger drives it where touches stand in for the mouse); 0 for other names.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName) { return GetAxis(axisName); }
    static Vector2 mouseScrollDelta();
    // A mouse has sent events (the desktop presenter's, or InputSimulator's mouse calls).
    static bool mousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame; '\b' for backspace, '\n' for return.
    static const std::string& inputString();

    // Device acceleration in g, device axes.
    static Vector3 acceleration();
    static Gyroscope& gyro();
    static Compass& compass();
    static bool compensateSensors();
    static void SetCompensateSensors(bool on);
};

}  // namespace engine
