#pragma once
// The spring recoil of the particle cannons: set-up 0.2 back along world x, and one spring
// step of the body toward a point (drag 0.7, strength 0.3 on the kept velocity).
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace vandoria::PropRecoil {

inline constexpr float DRAG = 0.7f, STRENGTH = 0.3f;
inline constexpr float FORWARD_DELAY = 1.0f;
inline const engine::Vector3 BACK{0.2f, 0, 0};

// Moves `body` one spring step toward `target`.
void Step(engine::Transform* body, const engine::Vector3& target, engine::Vector3& velocity);

}  // namespace vandoria::PropRecoil
