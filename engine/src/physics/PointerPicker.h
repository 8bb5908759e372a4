#pragma once
#include "engine/math/Math.h"

namespace engine {

class GameObject;

// The object under a screen point for presses on world objects: the nearest collider on a
// ray from the main camera (layers it shows, but "Ignore Raycast"), else a 2D collider at
// the point; null without a main camera or a hit.
GameObject* PickUnderPointer(const Vector2& screenPoint);

}  // namespace engine
