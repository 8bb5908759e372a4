#pragma once
#include "engine/scene/GameObject.h"

namespace vandoria {

class CompanionWorldCore;

// The World scene's companion as the world's scene builder makes it: the object tagged
// "COMPANION" with its collider and kinematic body, the body "companion_container", the
// hidden parachute, the avatar's legs and arms, and every world component. Built inside
// one awake batch, so the core finds its siblings.
CompanionWorldCore* BuildWorldCompanion(engine::Transform* parent = nullptr);

}  // namespace vandoria
