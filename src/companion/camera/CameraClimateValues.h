#pragma once
#include "engine/scene/Component.h"

#include "companion/world/CompanionWorldLinks.h"

namespace vandoria {

// Refreshes the world's day-part lighting when its camera starts.
class CameraClimateValues : public engine::Behaviour {
public:
    void Start() override {
        if (CompanionWorldLinks::world) CompanionWorldLinks::world->RefreshClimate();
    }
};

}  // namespace vandoria
