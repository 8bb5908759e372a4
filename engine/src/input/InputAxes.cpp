#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {

// The pointer's movement over the last frame, measured after the devices applied their
// events. Made by the first axis reading; it counts from the frame after.
class MouseAxes : public PlayerService {
public:
    MouseAxes() : player_(&Player::Current()) {
        last_ = InputDevice::Get().mousePosition;
        hook_ = player_->AddHook(
            FramePhase::Input, [this] { Step(); }, HookOrder::First + 1);
    }
    ~MouseAxes() override { player_->RemoveHook(hook_); }
    Vector2 delta;

private:
    void Step() {
        const Vector2 now = InputDevice::Get().mousePosition;
        delta = Vector2(now - last_);
        last_ = now;
    }
    Player* player_;
    int hook_ = 0;
    Vector2 last_;
};

constexpr float kSensitivity = 0.1f;

}  // namespace

float Input::GetAxis(const std::string& axisName) {
    if (axisName != "Mouse X" && axisName != "Mouse Y") return 0.0f;
    const MouseAxes& axes = Player::Current().Service<MouseAxes>();
    return (axisName == "Mouse X" ? axes.delta.x : axes.delta.y) * kSensitivity;
}

}  // namespace engine
