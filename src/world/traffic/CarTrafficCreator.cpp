/*
 * Runs a cool-down in Update, starts a delayed attempt each time it runs out, and makes at most
 * one car per attempt. The limits are tested only when the delay is over, so a refused attempt is
 * dropped and a later cool-down brings the next. The count of living cars rises here and falls
 * through each car's destroy event.
 */
#include "world/traffic/CarTrafficCreator.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/traffic/CarInTheCity.h"
#include "world/traffic/CarTrafficCornerController.h"

namespace vandoria {

ENGINE_COPYABLE(CarTrafficCreator);

void CarTrafficCreator::Update() {
    cooldown -= engine::Time::deltaTime();
    if (cooldown < 0.0f) {
        // Drawn anew before the delay ends, so attempts may overlap when the cool-down is shorter
        // than the delay.
        cooldown = engine::Random::Range(minTimeToInstantiate, maxTimeToInstantiate);
        StartCoroutine(InstantiateAfterDelay());
    }
}

engine::Routine CarTrafficCreator::InstantiateAfterDelay() {
    co_await engine::Wait::Seconds(SPAWN_DELAY);
    InstantiateCar();
}

bool CarTrafficCreator::PlaceIsFree() const {
    const engine::Vector3 at = transform()->position();
    for (CarInTheCity* car : engine::FindObjectsOfType<CarInTheCity>()) {
        const engine::Vector3 p = car->transform()->position();
        // Height is ignored, and a car exactly 5 away leaves the place free.
        if (engine::Vector2(p.x - at.x, p.z - at.z).magnitude() < CLEAR_DISTANCE) return false;
    }
    return true;
}

void CarTrafficCreator::InstantiateCar() {
    if (currentCars >= maxCarsInstances || carPrefabs.empty() || !PlaceIsFree()) return;
    const auto& chosen = carPrefabs[engine::Random::Range(0, static_cast<int>(carPrefabs.size()))];
    if (!chosen) return;
    engine::GameObject* go = engine::ObjectTemplates::Instantiate(*chosen);
    if (!go) return;
    go->transform()->SetPosition(transform()->position());
    go->transform()->SetRotation(transform()->rotation());
    if (cornerController) go->transform()->SetParent(cornerController->transform(), true);
    auto* car = go->AddComponent<CarInTheCity>();
    car->speed = engine::Random::Range(MIN_CAR_SPEED, MAX_CAR_SPEED);
    ++currentCars;
    // The car's callback may run after the spawner is gone, so it tests this reference before
    // touching the count.
    engine::Ref<CarTrafficCreator> self(this);
    car->onDestroyEvent = [self] {
        if (self) --self->currentCars;
    };
}

}  // namespace vandoria
