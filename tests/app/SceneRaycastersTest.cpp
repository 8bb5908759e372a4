// Every scene of the build list, built by the game's own registration: a control a person
// can reach must sit on a canvas that takes taps, i.e. its nearest canvas has a raycaster.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

#include "app/BuildList.h"
#include "core/navigation/SceneNames.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// The nearest canvas above the object, active or not.
engine::Canvas* NearestCanvas(engine::GameObject* g) {
    for (engine::Transform* t = g->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) return c;
    return nullptr;
}

std::string PathOf(engine::GameObject* g) {
    std::string path = g->name;
    for (engine::Transform* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

class SceneRaycastersTest : public testsupport::EngineTest {
protected:
    SceneRaycastersTest() {
        engine::Debug::SetLogEnabled(false);
        engine::SceneRegistry::Clear();
        RegisterScenes();
    }
    ~SceneRaycastersTest() override {
        player.reset();
        engine::SceneRegistry::Clear();
    }
};

TEST_F(SceneRaycastersTest, EveryControlOfEveryBuiltSceneIsOnACanvasThatTakesTaps) {
    engine::SceneManager::LoadScene(SceneName(SCENE::MainApp));
    Frames(2);
    int controls = 0;
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const std::string& name = SceneName(static_cast<SCENE>(i));
        engine::SceneManager::LoadScene(i);
        Frames(1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), name);
        for (auto* s : engine::FindObjectsOfType<engine::Selectable>(true)) {
            ++controls;
            engine::Canvas* canvas = NearestCanvas(s->gameObject());
            EXPECT_TRUE(canvas && canvas->GetComponent<engine::GraphicRaycaster>())
                << name << ": " << PathOf(s->gameObject()) << " is on a canvas without a raycaster";
        }
        // A scene that hands over at its start (the pet road's start opens its view) does so
        // before the next one is asked for.
        Frames(1);
    }
    EXPECT_GT(controls, 0);
}

}  // namespace
}  // namespace vandoria
