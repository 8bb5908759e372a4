#pragma once
// The preferences a portal writes on its way out, read back when the companion is placed
// in the world again.
#include "engine/math/Math.h"

namespace vandoria::PortalPreferences {

inline constexpr const char* AUTO_POSITION = "auto_position_companion";
inline constexpr const char* CURRENT_WORLD = "current_world";

// The return point, the portal's position and the current world (DataManager.keyWorld).
void Save(const engine::Vector3& returnPoint, const engine::Vector3& portalPosition);

}  // namespace vandoria::PortalPreferences
