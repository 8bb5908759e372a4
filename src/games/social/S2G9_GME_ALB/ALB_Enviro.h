#pragma once
// The albatross game's scenery: pools of islands below and plain clouds above the flock, laid
// out once along the sea and scrolled towards the flock (the clouds twice as fast), each layer
// jumping back once it has passed.
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class ALB_Enviro : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> enviroIslands, enviroClouds;
    int maxPool = 50;
    float offset = 10.0f;
    float paralaxSpeed = 5.0f;
    engine::Ref<engine::Transform> containerIslands, containerClouds;
    float last_island_pos = 0.0f;
    float last_cloud_pos = 0.0f;

    void CreateIslands(const engine::ObjectTemplate& t);
    void CreateIClouds(const engine::ObjectTemplate& t);
    void CreateWorld();
    // Every frame while the game plays: the layers scroll and wrap.
    void Update() override;

private:
    void Pool(const engine::ObjectTemplate& t, std::vector<engine::Ref<engine::Transform>>& into);
};

}  // namespace vandoria
