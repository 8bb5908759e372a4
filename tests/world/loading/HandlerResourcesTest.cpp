/*
 * Checks how tile catalogues, hint pictures and tile templates are loaded and looked up. The
 * catalogues are static and shared: the first component that wakes and asks for them fills them,
 * and later ones use what is there. Templates and pictures are reached through a HandlerResources
 * instance. Because the catalogues outlast the component that loaded them, the loading checks need
 * to start with none loaded.
 */
#include "world/loading/HandlerResources.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "world/loading/WorldAssistant.h"
#include "world/loading/WorldSceneBuilder.h"

using namespace engine;
using namespace vandoria;

namespace {

class HandlerResourcesTest : public testsupport::EngineTest {};

TEST_F(HandlerResourcesTest, TheCataloguesAreLoadedOnceByWhicheverWakesFirst) {
    {
        Debug::Capture log;
        // The object is active, so the component wakes inside AddComponent, while
        // readyTilesOptions is still false, and loads nothing.
        auto* res = GameObject::Create("HandlerResources")->AddComponent<HandlerResources>();
        EXPECT_FALSE(res->readyTilesOptions);
        EXPECT_FALSE(HandlerResources::tiles) << "not asked to load";
        EXPECT_FALSE(log.Contains("<resources> - LoadTilesOptionsIndex()"));
    }
    GameObject::Create("builder")->AddComponent<WorldAssistant>();
    ASSERT_TRUE(HandlerResources::tiles);
    ASSERT_TRUE(HandlerResources::tilesDecoration);
    EXPECT_EQ(HandlerResources::tiles->basic.front().id, "LTB");
    EXPECT_EQ(HandlerResources::tilesDecoration->kinesthetic.front().id, "LKB");
    // Emptying the shared list serves as a marker: if the second WorldAssistant loaded the
    // catalogues again, the list would be filled once more.
    HandlerResources::tiles->basic.clear();
    GameObject::Create("builder")->AddComponent<WorldAssistant>();
    EXPECT_TRUE(HandlerResources::tiles->basic.empty()) << "a second wake finds them loaded and loads nothing";

    // The catalogues loaded above would keep the next wake from loading, so the engine is
    // restarted to begin without them.
    Restart();
    Debug::Capture log;
    GameObject* go = GameObject::Create("HandlerResources");
    // An inactive object puts off the wake until SetActive(true), which leaves time to set
    // readyTilesOptions first. On an active object the flag would come too late.
    go->SetActive(false);
    auto* res = go->AddComponent<HandlerResources>();
    res->readyTilesOptions = true;
    go->SetActive(true);
    EXPECT_TRUE(log.Contains("<resources> - LoadTilesOptionsIndex()"));
    EXPECT_TRUE(HandlerResources::tiles);
    EXPECT_TRUE(res->readyTilesOptions);
}

TEST_F(HandlerResourcesTest, MissingOrDamagedCataloguesAreReportedAndLeftUnloaded) {
    Debug::Capture log;
    EXPECT_FALSE(HandlerResources::LoadCatalogues("World/NoSuchCatalogue", "World/PK_LIN_World"));
    EXPECT_FALSE(HandlerResources::tiles);
    EXPECT_TRUE(log.Contains("<resources> - Missing resource World/NoSuchCatalogue"));
    // Here the tile catalogue's path is good and the second path names a resource that exists but
    // is no catalogue, so the report says unreadable where the earlier call said missing.
    EXPECT_FALSE(HandlerResources::LoadCatalogues(WorldAssistant::PATH_TILES_OPTIONS, "World/Sounds/effect_portal"));
    EXPECT_TRUE(log.Contains("<resources> - Unreadable resource World/Sounds/effect_portal"));
}

TEST_F(HandlerResourcesTest, TheWorldsServicesHoldTheHintPicturesByName) {
    EnsureWorldServices();
    HandlerResources* res = HandlerResources::instance;
    auto named = [](const std::vector<TexturePtr>& list, const std::string& name) {
        for (const auto& t : list)
            if (t && t->name == name) return true;
        return false;
    };
    EXPECT_TRUE(named(res->texturePortals, "PK3_LLK_DRP"));
    EXPECT_TRUE(named(res->texturePortals, "tile_book_story"));
    EXPECT_TRUE(named(res->textureEffectors, "land_effector_jumper"));
    EXPECT_TRUE(named(res->textureHints, "hint_question_mark"));
    EXPECT_FALSE(named(res->textureHints, "README")) << "pictures only";
}

TEST_F(HandlerResourcesTest, TemplatesAreListedByKind) {
    auto* res = GameObject::Create("HandlerResources")->AddComponent<HandlerResources>();
    ASSERT_TRUE(res->LoadTemplates("World/TileTemplates"));
    for (const char* kind : {"basic", "corner", "bridge", "staircase", "earth", "portals", "water", "vehicle", "house",
                             "effector", "linguistic", "logical", "kinesthetic", "musical", "naturalist", "visual",
                             "intrapersonal", "interpersonal"}) {
        // Null means the kind is unknown, and an empty list would mean a known kind without
        // templates. The null check has to stop the test, since the next line dereferences the
        // result.
        ASSERT_NE(res->TemplatesOf(kind), nullptr) << kind;
        EXPECT_FALSE(res->TemplatesOf(kind)->empty()) << kind;
    }
    EXPECT_EQ(res->TemplatesOf("nothing"), nullptr);
    EXPECT_NE(WorldAssistant::GetPrefabTile(res->portals, "tile_book_story"), nullptr);
    // The search covers just the list it is given, so a basic tile's name finds nothing among the
    // portals.
    EXPECT_EQ(WorldAssistant::GetPrefabTile(res->portals, "tile_basic_grass"), nullptr) << "only its kind's list";
    EXPECT_FALSE(res->LoadTemplates("World/NoTemplates"));
}

}  // namespace
