#pragma once
// The gates' detection: a ray along the forward axis; only when it hits nothing, the same
// ray backward. The result says whether the first hit is the companion, and from where.
#include "engine/scene/Transform.h"

namespace vandoria::GateRays {

enum class Side { None, Front, Back };

Side Look(const engine::Transform* gate, float length);

}  // namespace vandoria::GateRays
