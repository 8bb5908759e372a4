#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// A bird crossing the sky: it flies along its own axes by a direction drawn when it first
// runs (each of x and y to either side) and is gone after twice its duration.
class BirdFly : public engine::Behaviour {
public:
    engine::Vector3 maxAbsDistance{6.0f, 1.0f, 0.0f};
    float duration = 6.0f;  // seconds
    engine::Ref<engine::Transform> t;
    engine::Vector3 direction;
    float flightTime = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace vandoria
