#pragma once
// A spawner at the start of a route: after a random cool-down between the two times it
// waits 1.5 s and makes a car from one of its templates, under the first corner, while
// fewer than `maxCarsInstances` of its cars are alive and no car stands or passes within
// `CLEAR_DISTANCE` of it (a car made there would drive inside that one for good).
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CarTrafficCornerController;

class CarTrafficCreator : public engine::Behaviour {
public:
    static constexpr float SPAWN_DELAY = 1.5f;
    static constexpr float MIN_CAR_SPEED = 5.0f;
    static constexpr float MAX_CAR_SPEED = 7.5f;
    static constexpr float CLEAR_DISTANCE = 5.0f;  // a car's follow reach

    std::vector<engine::ObjectTemplatePtr> carPrefabs;
    engine::Ref<CarTrafficCornerController> cornerController;
    int maxCarsInstances = 3;
    float minTimeToInstantiate = 2.0f;
    float maxTimeToInstantiate = 5.0f;
    float cooldown = 0.0f;
    int currentCars = 0;

    // Every frame: the cool-down; when it runs out, a car 1.5 s later.
    void Update() override;
    engine::Routine InstantiateAfterDelay();
    // A car now, unless the maximum is alive or the place is taken.
    void InstantiateCar();
    // No car within CLEAR_DISTANCE of the spawner, on the ground plane.
    bool PlaceIsFree() const;
};

}  // namespace vandoria
