#pragma once
// One land of the running world, on the land's scene object; the coins and eggs that grow
// on its tiles keep their state here.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "world/tiles/TileLand.h"

namespace vandoria {

class Land : public engine::Behaviour {
public:
    static constexpr int MAX_EGGS = 5;
    static constexpr float TIME_BETWEEN_CREATION_EGGS = 0.1f;
    static constexpr float TIME_LIFE_ROUND_EGGS = 43200.0f;

    std::string id;
    bool enabledByDefault = false;
    bool done = true;            // coin generation not started yet
    bool doneEggsSeason = true;  // egg generation not started yet
    std::vector<engine::Ref<TileLand>> tilesEnablesEggs;
    std::vector<engine::Ref<engine::GameObject>> eggsGenerated;
    float currentEggs = 0.0f;
};

}  // namespace vandoria
