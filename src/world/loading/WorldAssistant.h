#pragma once
// The land builder: turns one land record into a land object holding its tiles, made from
// the templates the catalogues name, and places it in the world's container.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "world/file/WorldObjects.h"

namespace vandoria {

class World;
class WorldCreator;

class WorldAssistant : public engine::Behaviour {
public:
    static constexpr int TILES_BY_LAND = 16;
    static inline const std::string PATH_TILES_OPTIONS = "World/TilesOptions";
    static inline const std::string PATH_TILES_OPTIONS_DECORATIONS = "World/TilesOptionsDecoration";
    // Catalogue ids of the trees that may get a forest sound.
    static inline const std::vector<std::string> TREE_IDS = {"LTBAB", "LTBA", "LTP", "LTRBIG", "LTRTALL"};
    static constexpr int TREES_WITH_SOUND = 3;

    engine::Ref<WorldCreator> creator;
    engine::Ref<World> world;
    engine::Ref<engine::GameObject> worldObject;       // the container of every land
    std::vector<engine::MaterialPtr> materials;        // named by saved-material records
    std::vector<engine::AudioClipPtr> audioClipsTree;  // day, night
    int landsReady = 0;
    std::string nameWorldObject;
    int numTree = TREES_WITH_SOUND;

    // Loads the catalogues when they are not loaded yet; finds the scene's creator.
    void Awake() override;

    engine::GameObject* CreateLandMapFromList(const WorldObjects::LandMapJSON& landmap, int numLands);
    static engine::ObjectTemplatePtr GetPrefabTile(const std::vector<engine::ObjectTemplatePtr>& list,
                                                   const std::string& id);
    static void SetTileInfo(engine::GameObject* c, const WorldObjects::TileJSON& tl, engine::GameObject* parent);
    void AddTreeSound(engine::GameObject* obj);
    void LoadTilesOptionsIndex();

    // Building a named world outside the normal flow.
    void LoadWorldData();
    void CreateWorldAssigned();

private:
    void ApplySavedMaterial(engine::GameObject* c, const WorldObjects::LandMapJSON& landmap, const std::string& id);
};

}  // namespace vandoria
