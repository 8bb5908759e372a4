/*
 * Moves one floating object per physics step: it waits out the pause, then turns or spins and
 * grows on a spring toward targetSize.
 */
#include "games/visual/K5_MVL_VFR/ObjectSpace.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "util/math/MathUtils.h"

namespace vandoria {

using engine::Vector3;

void K5_MVL_VFR::ObjectSpace::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (dt <= 0.0f) return;
    engine::Transform* t = transform();
    if (pauset > 0.0f) {
        pauset -= dt;
        // The pop sounds on the step that ends the pause; growth starts on the next.
        if (pauset <= 0.0f && baudio) baudio->Play();
        return;
    }
    if (highlighted) {
        if (engine::Camera* c = engine::Camera::main()) {
            const Vector3 line = t->position() - c->transform()->position();
            if (line.sqrMagnitude() > 0.0f) MathUtils::AlignAxis(t, frontVector, line.normalized(), dt * ALIGN_SPEED);
        }
    } else {
        t->SetRotation(engine::Quaternion::AngleAxis(rvel * dt, raxis) * t->rotation());
    }
    // The scale spring, on the x scale.
    const float s = t->localScale.x;
    const float v = vscale * (1.0f - damping);
    float next = s + v * dt;
    next += stiffness * (targetSize - next);
    // Speed is taken from the whole move, pull included, and before the clamp. With a step of 0.02
    // and a target of 1, the scale goes 0, 0.1, 0.271, and the gathered speed carries it past the
    // target before it settles.
    vscale = (next - s) / dt;
    next = std::max(0.0f, next);
    t->localScale = Vector3::one() * next;
}

bool K5_MVL_VFR::ObjectSpace::HasShape(const std::string& shape) const {
    return std::find(shapeId.begin(), shapeId.end(), shape) != shapeId.end();
}

}  // namespace vandoria
