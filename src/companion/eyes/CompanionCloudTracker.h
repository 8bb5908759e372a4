#pragma once
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Placeholder on the companion's cloud: holds a ray and a hit and does nothing yet.
class CompanionCloudTracker : public engine::Behaviour {
public:
    engine::Ray ray;
    engine::RaycastHit hit;
};

}  // namespace vandoria
