#pragma once
// A car-sized obstacle that carves the navigation mesh while it moves, for the carving benchmarks.
#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace bench {

inline engine::Transform* AddCarvingCar(const engine::Vector3& at) {
    auto* car = engine::GameObject::Create("car");
    car->transform()->SetPosition(at);
    engine::AwakeBatch batch;
    auto* o = car->AddComponent<engine::NavMeshObstacle>();
    o->size = {2, 1, 4};
    o->carving = true;
    o->carveOnlyStationary = false;
    return car->transform();
}

}  // namespace bench
