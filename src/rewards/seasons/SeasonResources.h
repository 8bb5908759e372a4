#pragma once
// The season's pieces of the world scene: the egg materials the lands' new eggs take.
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

class SeasonResources : public engine::Behaviour {
public:
    std::vector<engine::MaterialPtr> eggsMaterials;

    // Called when the component exists: the three pastel egg colours, unless set already.
    void Awake() override;

    // The world scene's season pieces; made when the scene has none.
    static SeasonResources* InScene();
};

}  // namespace vandoria
