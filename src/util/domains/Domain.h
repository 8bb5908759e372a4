#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Base of the sampling domains: a component whose Sample gives a world point.
// Widgets and activities that scatter objects call Sample on whichever kind they got.
class Domain : public engine::Behaviour {
public:
    // A point of the domain in world space; the base gives the origin.
    virtual engine::Vector3 Sample();
};

}  // namespace vandoria
