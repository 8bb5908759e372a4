/*
 * Turns pointer drags into board tilt. Update measures the pointer's movement since the last
 * frame, passes it with the current angles to Step, and writes the result back while keeping the y
 * angle.
 */
#include "games/visual/K6_GME_LBR/MazeTouchControl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(MazeTouchControl);

using engine::Vector2;
using engine::Vector3;

namespace {
float Wrap(float a) {
    // Brings an angle into -180 up to 180: 350 gives fmod(530, 360) = 170, then -10. Without this,
    // a small negative tilt read as 350 would clamp to +angleLimit.
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}
float Level(float a, float by) {
    if (a > 0) return std::max(0.0f, a - by);
    return std::min(0.0f, a + by);
}
}  // namespace

Vector2 MazeTouchControl::Step(Vector2 a, bool held, Vector2 delta, float side, float dt) const {
    if (held) {
        const float k = 90.0f * speed_multiplier / std::max(1.0f, side);
        a.x = std::clamp(Wrap(a.x + delta.y * k), -angleLimit, angleLimit);
        a.y = std::clamp(Wrap(a.y - delta.x * k), -angleLimit, angleLimit);
    } else {
        a.x = Level(Wrap(a.x), returnVel * dt);
        a.y = Level(Wrap(a.y), returnVel * dt);
    }
    return a;
}

void MazeTouchControl::Update() {
    if (locked) return;
    const bool held = engine::Input::GetMouseButton(0);
    const Vector3 m = engine::Input::mousePosition();
    const Vector2 p(m.x, m.y);
    // The first frame of a press yields no movement, so the board does not jump by the distance
    // from the pointer's earlier place.
    const Vector2 delta = held && wasHeld_ ? p - last_p : Vector2(0.0f, 0.0f);
    last_p = p;
    wasHeld_ = held;
    const Vector3 e = transform()->localEulerAngles();
    const float side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    const Vector2 a = Step(Vector2(e.x, e.z), held, delta, side, engine::Time::deltaTime());
    transform()->localRotation = engine::Quaternion::Euler(a.x, e.y, a.y);
}

}  // namespace vandoria
