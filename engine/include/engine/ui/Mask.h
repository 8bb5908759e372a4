#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Clips the children of its object to its rectangle (with the shape of the graphic on the
// same object). Points outside do not hit anything under it.
class Mask : public Behaviour {
public:
    ~Mask() override;
    bool showMaskGraphic = true;
};

// Clips the children of its object to its rectangle, without a graphic.
class RectMask2D : public Behaviour {
public:
    ~RectMask2D() override;
};

}  // namespace engine
