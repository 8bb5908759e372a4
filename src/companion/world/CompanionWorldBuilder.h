#pragma once
#include "engine/scene/GameObject.h"

namespace vandoria {

class CompanionWorldCore;

// The World scene's companion as the world's scene builder makes it: the object tagged
// "COMPANION" with its collider and kinematic body, the body "companion_container", the
// hidden parachute, the avatar's legs and arms, the ground marker, the hint balloon
// ("HintBaloon") and every world component. Built inside
// one awake batch, so the core finds its siblings. Taps hit `touchableLayers`; the
// companion itself is on COMPANION_LAYER ("Ignore Raycast"), out of every default ray.
inline constexpr int COMPANION_LAYER = 2;
// The talking model put on the body.
inline constexpr const char* COMPANION_TEMPLATE = "Companion/Templates/Companion";
CompanionWorldCore* BuildWorldCompanion(engine::Transform* parent = nullptr,
                                        int touchableLayers = ~(1 << COMPANION_LAYER));

}  // namespace vandoria
