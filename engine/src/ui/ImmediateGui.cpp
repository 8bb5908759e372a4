/*
 * Runs immediate-mode buttons, which exist only through the calls made in a frame. Press lets
 * Follow clear the last frame's controls, then records the control and works out its click from
 * the mouse. A control is known by its place in the frame's call order, so a press finds its
 * release only if that place stays the same.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
const std::vector<GuiControl> kNoControls;
}

ImmediateGui* ImmediateGui::TryCurrent() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<ImmediateGui>() : nullptr;
}

ImmediateGui& ImmediateGui::Current() { return Player::Current().Service<ImmediateGui>(); }

const std::vector<GuiControl>& ImmediateGui::controls() const {
    return frame_ == Time::frameCount() ? controls_ : kNoControls;
}

void ImmediateGui::Follow() {
    const int64_t now = Time::frameCount();
    if (frame_ == now) return;
    frame_ = now;
    controls_.clear();
    // A release in a frame that drew no control still ends the press.
    if (released_ || (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0))) hot_ = -1;
    released_ = false;
}

bool ImmediateGui::Press(const Rect& position, const std::string& text) {
    Follow();
    const int id = static_cast<int>(controls_.size());
    GuiControl c;
    c.position = position;
    c.text = text;
    // Flips y from the top to the bottom of the screen: with screen height 600, y 10 and height 30
    // give 560.
    c.screen = Rect(position.x, static_cast<float>(Screen::height()) - position.y - position.height, position.width,
                    position.height);
    const Vector3 m = Input::mousePosition();
    const bool inside = c.screen.Contains(Vector2(m.x, m.y));
    if (Input::GetMouseButtonDown(0) && inside) hot_ = id;
    bool clicked = false;
    if (Input::GetMouseButtonUp(0)) {
        // The release must fall on the control that took the press.
        clicked = hot_ == id && inside;
        released_ = true;
    }
    c.held = hot_ == id && !released_;
    controls_.push_back(std::move(c));
    return clicked;
}

}  // namespace engine
