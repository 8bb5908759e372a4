/*
 * Loads MainApp, moves to the menu and comes back, checking that the data and view managers
 * survive each change and stay single. The scenes are loaded by name, so the fixture registers
 * them before a test body runs.
 */
#include "startup/MainAppScene.h"

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

class MainAppSceneTest : public testsupport::EngineTest {
protected:
    MainAppSceneTest() {
        RegisterBuildList();
        RegisterMainAppScene();
    }
    ~MainAppSceneTest() override {
        player.reset();
        engine::SceneRegistry::Clear();
    }
};

TEST_F(MainAppSceneTest, FirstSceneBringsTheServicesThatOutliveIt) {
    engine::SceneManager::LoadScene("MainApp");
    Frames(1);
    ASSERT_NE(DataManager::instance, nullptr);
    ASSERT_NE(ViewManager::instance, nullptr);
    engine::Ref<DataManager> data(DataManager::instance);
    engine::SceneManager::LoadScene("MenuHouses");
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MenuHouses");
    EXPECT_TRUE(data) << "the data store is kept across scene changes";
    EXPECT_NE(ViewManager::instance, nullptr);
    // Coming back to MainApp brings second copies, which destroy themselves.
    engine::SceneManager::LoadScene("MainApp");
    Frames(2);
    // The pointer shows that the first data store is the one that stayed, not a newcomer that
    // replaced it; the counts below show that the duplicates are really gone.
    EXPECT_EQ(DataManager::instance, data.get());
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ViewManager>().size(), 1u);
}

}  // namespace
