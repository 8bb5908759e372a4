#pragma once
// The turning and following steps shared by the props that face or follow the companion,
// and the look-up of the companion (the scene object tagged "COMPANION").
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace vandoria::PropTurning {

// The companion's transform, null when there is none.
engine::Transform* FindCompanion();
// Turns toward the rotation looking from the prop to `point`, by the share speed × frame
// time (0..1); nothing when the point is the world origin.
void SmoothLookAt(engine::Transform* t, const engine::Vector3& point, float rotationSpeed);
// Moves toward `point` held `distance` back toward the prop, by followSpeed × frame time
// (0..1); nothing when the point is the world origin.
void SmoothFollowAt(engine::Transform* t, const engine::Vector3& point, float distance, float followSpeed);
// Turns toward `rotation` by linear blend of frame time × rotationSpeed (0..1).
void SmoothRotateAt(engine::Transform* t, const engine::Quaternion& rotation, float rotationSpeed);

}  // namespace vandoria::PropTurning
