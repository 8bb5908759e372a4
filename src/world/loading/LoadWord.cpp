/*
 * Turns the chosen world id into a built world when the scene starts. Without an id or a World it
 * logs an error and builds nothing.
 */
#include "world/loading/LoadWord.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "world/loading/World.h"

namespace vandoria {

ENGINE_COPYABLE(LoadWord);

void LoadWord::Start() {
    std::string id;
    // The scene's debug choice wins even when a login has set worldToLoad.
    if (debugLoadWorld != WorldConstants::WORLD::None)
        id = WorldConstants::NameOf(debugLoadWorld);
    else if (DataManager::instance)
        id = DataManager::instance->worldToLoad;
    if (id.empty()) {
        engine::Debug::LogError(
            "<world> - DataManager worldToLoad is empty. Please select a world on \"debugLoadWorld\" or Login any "
            "user.");
        return;
    }
    // A world set in the scene is kept; the shared instance is only the fallback.
    if (!world) world = World::_instance;
    if (!world) {
        engine::Debug::LogError("<world> - No world in the scene to load " + id);
        return;
    }
    // The file has to be loaded first, as the lands are created from the world it describes.
    world->LoadWorldFile(id);
    world->CreateLandsInWorld();
}

}  // namespace vandoria
