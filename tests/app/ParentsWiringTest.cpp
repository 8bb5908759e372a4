/*
 * Loads the houses menu with the application's sources wired and checks that the parents section
 * comes with it, linked back to the menu, hidden and letting touches through. The sources are
 * wired before the scene loads.
 */
#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "core/navigation/SceneNames.h"
#include "parents/section/UIParentsSection.h"
#include "support/EngineFixture.h"
#include "ui/houses/MenuHousesScene.h"
#include "ui/houses/UIMenuHouses.h"

namespace vandoria {
namespace {

class ParentsWiringTest : public testsupport::EngineTest {
protected:
    // The player goes first, so the scene's objects are gone before the registry is emptied for
    // the next test.
    ~ParentsWiringTest() override {
        player.reset();
        engine::SceneRegistry::Clear();
    }
};

TEST_F(ParentsWiringTest, TheHousesMenuComesWithTheParentsSectionClosed) {
    WireSources();
    engine::SceneRegistry::Clear();
    RegisterMenuHousesScene();
    engine::SceneManager::LoadScene(SceneName(SCENE::MenuHouses));
    Frames(2);
    auto* menu = engine::GameObject::Find("Canvas")->GetComponent<UIMenuHouses>();
    ASSERT_NE(menu, nullptr);
    // The menu holds the section under a more general type; the cast proves that the wired one is
    // UIParentsSection.
    auto* section = dynamic_cast<UIParentsSection*>(menu->parentsSection.get());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->uIMenuHouses.get(), menu);
    ASSERT_TRUE(menu->parentSection);
    EXPECT_EQ(menu->parentSection->alpha, 0.0f);
    EXPECT_FALSE(menu->parentSection->blocksRaycasts);
    EXPECT_TRUE(menu->tabProfile && menu->tabProgress && menu->tabAccount && menu->bannerBlue);
}

}  // namespace
}  // namespace vandoria
