/*
 * Keeps the on-screen keyboard's visibility and area in one state object held by the current
 * player.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <cmath>

#include "engine/scene/Player.h"

namespace engine {

namespace {
struct KeyboardState : PlayerService {
    bool visible = false;
    Rect area;
};
KeyboardState& S() { return Player::Current().Service<KeyboardState>(); }

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
}  // namespace

bool TouchScreenKeyboard::visible() { return S().visible; }

Rect TouchScreenKeyboard::area() {
    auto& s = S();
    return s.visible ? s.area : Rect{};
}

void TouchScreenKeyboard::Show(const Rect& area) {
    auto& s = S();
    s.visible = true;
    // A NaN, infinite or negative size is swapped for a default Rect, yet the keyboard still
    // counts as visible. Callers should therefore ask visible() rather than judge by the area.
    s.area = (Finite(area) && area.width >= 0 && area.height >= 0) ? area : Rect{};
}

void TouchScreenKeyboard::Hide() {
    auto& s = S();
    s.visible = false;
    s.area = {};
}

}  // namespace engine
