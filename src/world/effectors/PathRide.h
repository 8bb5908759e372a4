#pragma once
// The steps the slide and the spiral share: their path points and the 3 s carry of the
// companion through them.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace vandoria::PathRide {

inline constexpr float RIDE_SECONDS = 3.0f;

// The children of `container`, in order.
std::vector<engine::Ref<engine::Transform>> Points(const engine::Ref<engine::Transform>& container);
// Markers hidden, walking off, "effect_weee", then the companion carried through the
// points in `seconds`, linear, facing along the way about the vertical axis.
void Carry(const std::vector<engine::Ref<engine::Transform>>& points, float seconds);
// The companion upright again and walking.
void Finish();

}  // namespace vandoria::PathRide
