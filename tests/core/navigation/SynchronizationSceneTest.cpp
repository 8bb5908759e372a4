/*
 * Loads the registered Synchronization scene instead of wiring objects by hand, and checks that it
 * arrives complete: message and bar connected, loading text shown. It then lets the scene run
 * until the full bar clears needSynch and moves on. The fixture registers the build list and the
 * scene before anything is loaded, and creates the ViewManager that the scene works with.
 */
#include "core/navigation/SynchronizationScene.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/navigation/BarSynchronization.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/Synchronization.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class SynchronizationSceneTest : public testsupport::EngineTest {
protected:
    SynchronizationSceneTest() {
        engine::Debug::SetLogEnabled(false);
        engine::SceneRegistry::Clear();
        RegisterBuildList();
        RegisterSynchronizationScene();
        vm = engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    }
    ~SynchronizationSceneTest() override {
        // The player and its objects go before the scene registry is emptied.
        player.reset();
        engine::SceneRegistry::Clear();
    }
    ViewManager* vm = nullptr;
};

TEST_F(SynchronizationSceneTest, TheSceneShowsTheLoadingMessageAndFillsItsBar) {
    // Set before the load, since the scene fills its bar only for a launch that needs
    // synchronising.
    vm->needSynch = true;
    vm->newScene = SceneName(SCENE::MenuHouses);
    engine::SceneManager::LoadScene(SceneName(SCENE::Synchronization));
    // The change happens at the end of the first frame; the second runs the new scene's objects.
    Frames(2);
    auto* sync = engine::FindObjectOfType<Synchronization>();
    ASSERT_NE(sync, nullptr);
    ASSERT_TRUE(sync->message);
    ASSERT_TRUE(sync->barProgress);
    EXPECT_TRUE(sync->message->gameObject()->activeSelf());
    EXPECT_EQ(sync->message->text, DataManager::GetTextUI("loading_content"));
    player->RunFor(8.0f);
    EXPECT_FALSE(vm->needSynch);
    // The bar's completion opened the next scene (through the view service's road).
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), SceneName(SCENE::Synchronization));
}

}  // namespace
}  // namespace vandoria
