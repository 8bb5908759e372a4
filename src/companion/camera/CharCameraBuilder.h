#pragma once
#include "engine/scene/GameObject.h"

namespace vandoria {

class CharCamera;

// The World scene's camera as the world's scene builder makes it: the main camera
// (orthographic) with pinch zoom, CharCamera following the object tagged "COMPANION",
// the climate refresh, and a small trigger sphere with a kinematic body for wall contacts.
CharCamera* BuildWorldCamera(engine::Transform* parent = nullptr);

}  // namespace vandoria
