#pragma once
#include "engine/scene/Component.h"

#include "util/behaviours/ScreenPositions.h"

namespace vandoria {

// Puts the object's world x on the left or right edge of the main camera's view at the
// object's depth; y and z stay. TOP and BOTTOM do nothing.
class PositionateScreenBorder3D : public engine::Behaviour {
public:
    ScreenPositions screenPosition = ScreenPositions::LEFT;

    // Called before the first frame.
    void Start() override { UpdatePosition(); }
    void UpdatePosition();
};

}  // namespace vandoria
