#pragma once
// The two triggers ahead of a car: the short one meets route marks, corners, stop and
// release lines and "AVOID" areas; the long one, further ahead, meets the companion, pets
// and the car in front. Each forwards what it meets to its car.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class CarInTheCity;

class CarShortDistanceTrigger : public engine::Behaviour {
public:
    engine::Ref<CarInTheCity> carScr;
    void OnTriggerEnter(engine::Collider& other) override;
};

class CarLargeDistanceTrigger : public engine::Behaviour {
public:
    engine::Ref<CarInTheCity> carScr;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // A physical contact of its own collider counts as entering.
    void OnCollisionEnter(const engine::Collision& c) override;
};

}  // namespace vandoria
