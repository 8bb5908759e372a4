/*
 * Checks the timed steps by which Synchronization raises the bar's target, and that the bar then
 * opens the next scene. Build creates the bar, the message and the component on demand, so a test
 * can set the ViewManager's state first. That state decides the outcome: with needSynch set the
 * targets climb to 100, and without it nothing moves.
 */
#include "core/navigation/Synchronization.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/navigation/BarSynchronization.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class SynchronizationTest : public testsupport::EngineTest {
protected:
    SynchronizationTest() {
        Debug::SetLogEnabled(false);
        SceneRegistry::Clear();
        RegisterBuildList();
        SceneManager::LoadScene(SceneName(SCENE::Synchronization));
        Frames(1);
        vm = GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    }
    ~SynchronizationTest() override {
        player.reset();
        SceneRegistry::Clear();
    }

    // The scene's objects as a scene file would bring them.
    void Build() {
        engine::AwakeBatch batch(*player);  // Awake runs when the scope ends
        auto* frame = RectTransform::Create("Bar");
        bar = frame->gameObject()->AddComponent<BarSynchronization>();
        // About 15.6 percent per frame, so the bar catches up with each target long before the
        // next one is set.
        bar->speed = 1000.0f;
        message = RectTransform::Create("Message")->gameObject()->AddComponent<Text>();
        sync = GameObject::Create("Synchronization")->AddComponent<Synchronization>();
        sync->barProgress = bar;
        sync->message = message;
    }

    ViewManager* vm = nullptr;
    BarSynchronization* bar = nullptr;
    Text* message = nullptr;
    Synchronization* sync = nullptr;
};

}  // namespace

TEST_F(SynchronizationTest, FillsTheBarInStepsThenTheBarOpensTheNextScene) {
    vm->needSynch = true;
    vm->newScene = "PK3_LLK_DRP";
    Build();
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_TRUE(bar->gameObject()->activeSelf());

    // Targets at 1 s, 1.5 s, 2 s, 3 s and 3.5 s (64 frames a second).
    const std::pair<int, float> expected[] = {{63, 0}, {1, 10}, {32, 15}, {32, 35}, {64, 75}, {32, 100}};
    for (const auto& [frames, target] : expected) {
        Frames(frames);
        EXPECT_EQ(bar->targetAmount, target) << "after " << frames;
    }
    // The last target has only just been set: from 75 the bar needs two steps of 15.6 to cover 25,
    // so it is not full yet.
    EXPECT_TRUE(vm->needSynch);
    Frames(2);
    EXPECT_FALSE(vm->needSynch);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_EQ(vm->newScene, "PK3_LLK_DRP");
}

TEST_F(SynchronizationTest, WithoutAnActivityLaunchNothingFills) {
    Build();
    // 5 s is well past the 3.5 s at which a launch would have set the last target.
    Frames(64 * 5);
    EXPECT_EQ(bar->targetAmount, 0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Synchronization");
}
