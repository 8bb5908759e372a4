/*
 * Keeps a cell drifting by sharing one flag, moving, between a routine and the late update. Drift
 * steps along direction while the flag is up; once it is down, it picks a new heading and raises
 * the flag again. LateUpdate lowers it when the picture leaves the view or the clamp has to pull
 * the cell back.
 */
#include "games/logic/K6_MLV_CNB/Mover.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria::Cells {

ENGINE_COPYABLE(Mover);

using engine::Vector3;

engine::Vector4 Mover::Area() const {
    const engine::Camera* cam = engine::Camera::main();
    // With no main camera the bounds are so wide that the clamp has no practical effect.
    if (!cam) return engine::Vector4(-1e9f, -1e9f, 1e9f, 1e9f);
    const Vector3 a = cam->ViewportToWorldPoint(Vector3(0, 0, 0));
    const Vector3 b = cam->ViewportToWorldPoint(Vector3(1, 1, 1));
    // A cell of x scale 2 keeps 2 * 0.37 = 0.74 units clear on each side.
    const float s = transform()->localScale.x * S;
    return engine::Vector4(std::min(a.x, b.x) + s, std::min(a.y, b.y) + s, std::max(a.x, b.x) - s,
                           std::max(a.y, b.y) - s);
}

void Mover::Start() { StartCoroutine(Drift()); }

engine::Routine Mover::Drift() {
    const engine::Vector2 first = engine::Random::insideUnitCircle();
    direction = first.magnitude() > 0 ? Vector3(first.x, first.y, 0).normalized() : Vector3(1, 0, 0);
    moving = true;
    for (;;) {
        engine::Transform* t = transform();
        if (moving) {
            t->SetPosition(t->position() + direction * movementSpeed * engine::Time::deltaTime());
        } else {
            const engine::Vector4 area = Area();
            const Vector3 to(engine::Random::Range(area.x, area.z), engine::Random::Range(area.y, area.w), 0);
            const Vector3 d = to - t->position();
            direction = d.magnitude() > 0 ? d.normalized() : Vector3(1, 0, 0);
            moving = true;
        }
        co_await engine::Wait::Frame();
    }
}

void Mover::LateUpdate() {
    // The cell's picture may sit on a child (its sprite breathes there): leaving the view
    // is seen on it.
    if (auto* r = GetComponentInChildren<engine::Renderer>()) {
        const bool visible = r->isVisible();
        // Only the change from seen to unseen counts here, so a cell still outside keeps its new
        // heading instead of drawing another each frame.
        if (seen_ && !visible) moving = false;
        seen_ = visible;
    }
    if (!clamp) return;
    engine::Transform* t = transform();
    const engine::Vector4 area = Area();
    const Vector3 p = t->position();
    // std::clamp needs low <= high: when the margins meet or cross in a small view, the upper
    // limit falls back to the lower one.
    const Vector3 in(std::clamp(p.x, area.x, std::max(area.x, area.z)),
                     std::clamp(p.y, area.y, std::max(area.y, area.w)), p.z);
    if (in == p) return;
    t->SetPosition(in);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::zero());
    moving = false;
}

}  // namespace vandoria::Cells
