#pragma once
// The sea-life spawner of the ocean environment: at its first run it fills the sea with
// sharks, turtles, fish, dolphins, octopuses and crabs that wander in random directions. The
// ocean game picks its littered animals from its lists.
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class UnderwaterAnimals : public engine::Behaviour {
public:
    engine::Vector2 animalsYRange{0.0f, 4.0f};  // height above basePosition
    int sharks = 1, turtles = 1, dolphins = 0, crabs = 1, fishes = 8, octopuses = 1;
    engine::ObjectTemplatePtr sharkPrefab, turtlePrefab, fishPrefab, dolphinPrefab, crabPrefab, octopusPrefab;
    std::vector<engine::Ref<engine::GameObject>> sharkInstances, turtlesInstances, dolphinsInstances, crabsInstances,
        fishesInstances, octopusesInstances;
    engine::Vector3 minPositionRange, maxPositionRange;  // only x and z count
    engine::Ref<engine::Transform> parent;
    engine::Vector3 basePosition;
    bool nightMode = false;
    engine::Color octopusNightColor;

    // First run: the six templates, then the animals kind by kind.
    void Start() override;

    // A random point: x, then y, then z.
    engine::Vector3 GetAnimalPosition();
    // The template of a kind: from the loaded bundles with a bundle manager, else built in.
    static engine::ObjectTemplatePtr LoadTemplate(const char* kind);

private:
    struct Kind {
        int count;
        float scale, minDuration, maxDuration, turnSpeed;
        float boxHalf;  // x and z extent of the mover's box
    };
    engine::GameObject* Make(const engine::ObjectTemplatePtr& prefab, const Kind& kind, bool crab);
};

}  // namespace vandoria
