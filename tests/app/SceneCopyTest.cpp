// Every object of every scene the game builds copies whole: each class on it declares its
// copy, and the copy holds the same tree of components.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "app/BuildList.h"
#include "core/navigation/SceneNames.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// Components in the tree, by class name, in tree order.
void Shape(engine::GameObject* g, std::vector<std::string>& out) {
    for (const auto& c : g->components()) out.push_back(typeid(*c).name());
    for (engine::Transform* child : g->transform()->children()) Shape(child->gameObject(), out);
}

class SceneCopyTest : public testsupport::EngineTest {
protected:
    SceneCopyTest() {
        engine::Debug::SetLogEnabled(false);
        engine::SceneRegistry::Clear();
        RegisterScenes();
    }
    ~SceneCopyTest() override {
        player.reset();
        engine::SceneRegistry::Clear();
    }
};

TEST_F(SceneCopyTest, EveryObjectOfEveryBuiltSceneCopies) {
    engine::SceneManager::LoadScene(SceneName(SCENE::MainApp));
    Frames(2);
    int copied = 0;
    for (int i = 0; i < SCENE_COUNT; ++i) {
        const std::string& name = SceneName(static_cast<SCENE>(i));
        engine::SceneManager::LoadScene(i);
        Frames(1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), name);
        // Copies go under a holder that is off, so nothing of them wakes.
        engine::GameObject* holder = engine::GameObject::Create("Copies");
        holder->SetActive(false);
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root == holder) continue;
            engine::Debug::Capture log;
            engine::GameObject* copy = engine::Object::Instantiate(root, holder->transform());
            ASSERT_TRUE(copy) << name << ": " << root->name << ": "
                              << (log.entries().empty() ? "" : log.entries().back().message);
            std::vector<std::string> a, b;
            Shape(root, a);
            Shape(copy, b);
            EXPECT_EQ(a, b) << name << ": " << root->name;
            ++copied;
        }
        engine::Destroy(holder);
        Frames(1);
    }
    EXPECT_GT(copied, SCENE_COUNT);
}

}  // namespace
}  // namespace vandoria
