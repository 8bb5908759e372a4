#pragma once
#include <string>

#include "engine/input/Input.h"

namespace engine {

// Feeds Input: used by tests and by the window presenter. Every call queues an event that
// takes effect at the start of the next frame. Within one frame a finger, mouse button or
// key changes phase at most once; a release queued in the frame of its press waits for the
// following frame, so a tap always shows Began in one frame and Ended in a later one.
class InputSimulator {
public:
    static void PressFinger(int fingerId, const Vector2& position);
    static void MoveFinger(int fingerId, const Vector2& position);
    // Releases where the finger last was, or at `position`.
    static void ReleaseFinger(int fingerId);
    static void ReleaseFinger(int fingerId, const Vector2& position);
    static void CancelFinger(int fingerId);

    static void MoveMouse(const Vector2& position);
    static void PressMouse(int button = 0);
    static void ReleaseMouse(int button = 0);
    static void ScrollMouse(const Vector2& delta);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Characters for Input::inputString (UTF-8; '\b' backspace, '\n' return).
    static void TypeText(const std::string& text);

    static void SetAcceleration(const Vector3& g);
    static void SetGyroAttitude(const Quaternion& attitude);
    // Sets both the raw and the unbiased rate (radians per second).
    static void SetGyroRotationRate(const Vector3& rate);
    static void SetGyroRotationRateUnbiased(const Vector3& rate);
    static void SetGyroGravity(const Vector3& g);
    static void SetCompass(float heading, const Vector3& rawVector);
};

}  // namespace engine
