#pragma once
// A speed mark on a route (a trigger tagged "StreetSpeedControl"): a reductor slows the cars
// of the stretches that list it to `maxSpeed`, an accelerator gives them back their speed.
#include "engine/scene/Component.h"

namespace vandoria {

enum class TrafficSpeedControl { REDUCTOR = 0, ACCELERATOR = 1 };

class CarTrafficSpeedControl : public engine::Behaviour {
public:
    TrafficSpeedControl type = TrafficSpeedControl::REDUCTOR;
    float maxSpeed = 2.0f;
};

}  // namespace vandoria
