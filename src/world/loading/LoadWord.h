#pragma once
// In the World scene: picks the world (the scene's debug choice, else DataManager's
// worldToLoad) and has it built in its start step.
#include "engine/scene/Component.h"

#include "world/file/WorldConstants.h"

namespace vandoria {

class World;

class LoadWord : public engine::Behaviour {
public:
    WorldConstants::WORLD debugLoadWorld = WorldConstants::WORLD::None;
    engine::Ref<World> world;

    void Start() override;
};

}  // namespace vandoria
