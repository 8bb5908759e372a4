#pragma once
// Names a world to build outside the normal flow (see WorldAssistant::LoadWorldData).
#include <string>

#include "engine/scene/Component.h"

#include "core/data/DataManager.h"

namespace vandoria {

class WorldCreator : public engine::Behaviour {
public:
    std::string idWorld;
    DataManager::INTELLIGENCE intelligence = DataManager::INTELLIGENCE::LIN;
    DataManager::RANGE_AGE rangeAge = DataManager::RANGE_AGE::PK;
    void Start() override {}
};

}  // namespace vandoria
