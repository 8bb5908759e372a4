// Every picture and model a scene of the build list asks for is in the built-in resources.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

#include "app/BuildList.h"
#include "app/Wiring.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {
namespace {

class SceneResourcesTest : public testsupport::EngineTest {};

// Scenes run first and the records are read afterwards. Loading and ticking the scenes leaves a
// list of requests, each with its path and whether it was found, for pictures and for models, and
// the lower half sorts both lists into asked and missing paths.
TEST_F(SceneResourcesTest, EveryBuildListSceneFindsEveryPictureAndModelItAsksFor) {
    engine::Debug::SetLogEnabled(false);
    engine::Screen::SetResolution(1280, 800);
    WireSources();
    RegisterScenes();
    std::vector<std::string> built;
    for (int i = 0; i < engine::SceneRegistry::sceneCountInBuildSettings(); ++i) {
        const std::string name = engine::SceneRegistry::NameOf(i);
        // An index without a name is passed over, so `built` holds just the scenes that were
        // really loaded.
        if (name.empty()) continue;
        engine::SceneManager::LoadScene(name);
        Frames(3);
        built.push_back(name);
    }
    // With no scene loaded, the scene loop would have checked nothing.
    ASSERT_FALSE(built.empty());
    // A world with its lands, so its tiles ask for their models too.
    ASSERT_TRUE(DataManager::instance);
    // Both values are set before the scene is loaded, so they are in place when its objects start.
    DataManager::instance->worldToLoad = "PK_LIN_World";
    DataManager::instance->keyWorld = "LIN";
    engine::SceneManager::LoadScene("World");
    Frames(120);

    // Sets fold repeated requests together, so a path wanted by ten scenes is reported once. One
    // failed lookup is enough to put a path in the missing set, even if another lookup found it.
    std::set<std::string> asked, missing;
    for (const auto& r : BuiltInSprite::Requests()) {
        asked.insert(r.path);
        if (!r.found) missing.insert(r.path);
    }
    // The shared pieces every screen shows were among them.
    for (const char* path :
         {"UI/TopBar/button_round", "UI/Houses/emblem_LIN", "UI/Houses/emblem_PET", "UI/Banner/portrait_companion",
          "UI/Windows/icon_maintenance", "UI/Login/border", "Activity/Bar/ring", "Activity/Finish/star_fill"})
        EXPECT_TRUE(asked.count(path)) << path << " was never asked for";
    std::string list;
    for (const auto& path : missing) list += "\n  " + path;
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures not found:" << list;

    std::set<std::string> models, missingModels;
    for (const auto& r : engine::ModelRequests()) {
        models.insert(r.path);
        if (!r.found) missingModels.insert(r.path);
    }
    for (const char* path : {"Companion/Models/Companion", "Companion/Models/Pupil", "World/Models/tile_bridge",
                             "World/Models/tile_portal_activity", "World/Models/portal_question",
                             "World/Models/portal_padlock", "UI/Houses/Models/house_LIN", "UI/Houses/Models/house_PET"})
        EXPECT_TRUE(models.count(path)) << path << " was never asked for";
    // The text is shared with the picture half, so it is emptied before the model paths are added.
    list.clear();
    for (const auto& path : missingModels) list += "\n  " + path;
    EXPECT_TRUE(missingModels.empty()) << missingModels.size() << " models not found:" << list;
}

}  // namespace
}  // namespace vandoria
