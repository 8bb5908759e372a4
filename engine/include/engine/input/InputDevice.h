#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Player.h"

namespace engine {

// Per-player input state behind Input and InputSimulator: the queue of events and the
// state of the current frame. Applied by a hook at the start of every frame.
class InputDevice : public PlayerService {
public:
    struct Event {
        enum class Kind {
            FingerDown,
            FingerMove,
            FingerUp,
            FingerCancel,
            MouseMove,
            MouseDown,
            MouseUp,
            Scroll,
            KeyDown,
            KeyUp,
            Text
        };
        Kind kind = Kind::FingerDown;
        int id = 0;  // finger, mouse button or key
        Vector2 position;
        bool hasPosition = false;
        std::string text;
    };
    struct Sensors {
        Vector3 acceleration{0, 0, -1};
        Quaternion attitude;
        Vector3 rotationRate, rotationRateUnbiased;
        Vector3 gravity{0, 0, -1};
        Vector3 userAcceleration;
        float heading = 0.0f;
        Vector3 rawVector;
    };
    static constexpr int kMouseButtons = 3;

    InputDevice();
    static InputDevice& Get();

    void Queue(Event e) { pending_.push_back(std::move(e)); }
    // The sensor readings that the next frame will publish.
    Sensors& nextSensors() { return nextSensors_; }

    // Current frame.
    std::vector<Touch> touches;
    bool touchSupported = true, multiTouch = true, mouseFromTouches = true, compensateSensors = false;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePosition;
    Vector2 scrollDelta;
    // True when this frame's mouse state comes from the first finger.
    bool mouseDrivenByTouch = false;
    // A real mouse has sent events (the desktop presenter); until then the mouse is absent.
    bool mouseSeen = false;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
    std::string inputString;
    Sensors sensors;
    Gyroscope gyro;
    Compass compass;

private:
    void ApplyFrame();
    bool ApplyTouch(const Event& e);
    bool ApplyMouse(const Event& e);
    bool ApplyKey(const Event& e);
    void FollowFirstFinger();

    std::vector<Event> pending_;
    Sensors nextSensors_;
    int mouseFinger_ = -1;
};

}  // namespace engine
