/*
 * Steps a progress bar frame by frame and checks how it moves, what its label shows and what
 * happens when it is full. The base fixture builds a frame, a fill and a label, wires them to the
 * bar and picks a speed at which frame counts equal percentages. The completion cases reuse that
 * fixture and also watch the ViewManager, whose needSynch flag the bar clears at 100 and whose
 * newScene names the scene wanted next.
 */
#include "core/navigation/BarSynchronization.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class BarSynchronizationTest : public testsupport::EngineTest {
protected:
    BarSynchronizationTest() {
        Debug::SetLogEnabled(false);
        SceneRegistry::Clear();
        RegisterBuildList();
        SceneManager::LoadScene(SceneName(SCENE::MainApp));
        Frames(1);
        vm = GameObject::Create("ViewManager")->AddComponent<ViewManager>();

        frame = RectTransform::Create("Frame");
        frame->SetSizeDelta(Vector2(400.0f, 20.0f));
        fill = RectTransform::Create("Fill", frame);
        // Both x anchors are 0, so sizeDelta.x is the fill's width outright: 59 percent of the 400
        // wide frame is 236. The y anchors 0 and 1 stretch it to the frame's height.
        fill->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
        label = RectTransform::Create("Label", frame)->gameObject()->AddComponent<Text>();
        // Holds Awake back until the references and the speed below are set.
        engine::AwakeBatch batch(*player);  // Awake runs when the scope ends
        bar = frame->gameObject()->AddComponent<BarSynchronization>();
        bar->rectBarRange = frame;
        bar->rectBarToFill = fill;
        bar->textIndicator = label;
        bar->speed = 64.0f;  // one percent per frame at 1/64 s
    }
    ~BarSynchronizationTest() override {
        player.reset();
        SceneRegistry::Clear();
    }

    ViewManager* vm = nullptr;
    RectTransform* frame = nullptr;
    RectTransform* fill = nullptr;
    Text* label = nullptr;
    BarSynchronization* bar = nullptr;
};

}  // namespace

TEST_F(BarSynchronizationTest, EasesUpOnlyAndWritesItsLabel) {
    EXPECT_EQ(label->text, "   0 %");
    bar->SetProgress(59.0f);
    Frames(59);
    EXPECT_EQ(bar->currentAmount, 59.0f);
    EXPECT_FALSE(bar->go);
    EXPECT_EQ(label->text, "  59 %");
    EXPECT_EQ(label->color, Color::white());
    EXPECT_FLOAT_EQ(fill->sizeDelta().x, 400.0f * 0.59f);

    bar->SetProgress(30.0f);  // a lower target leaves it where it is
    Frames(5);
    EXPECT_EQ(bar->currentAmount, 59.0f);

    // Adds to the target, not to the amount shown: 30 + 41 = 71, although the bar stands at 59.
    // One frame then takes it to 60.
    bar->AddProgress(41.0f);  // 71: grey from 60 on
    Frames(1);
    EXPECT_EQ(label->text, "  60 %");
    EXPECT_EQ(label->color, BarSynchronization::LABEL_GREY);
    // Labels round to the nearest whole percent and pad the number to four places.
    EXPECT_EQ(BarSynchronization::Label(99.6f), " 100 %");
    EXPECT_EQ(BarSynchronization::Label(99.4f), "  99 %");
}

struct CompletionCase {
    const char* name;
    bool loadSceneOnComplete;
    const char* sceneAfter;
};

class BarCompletionTest : public BarSynchronizationTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(BarCompletionTest, ReachingFullClearsNeedSynchAndMayOpenTheNextScene) {
    vm->needSynch = true;
    vm->newScene = SceneName(SCENE::MenuHouses);
    bar->loadSceneOnComplete = GetParam().loadSceneOnComplete;
    bar->SetProgress(100.0f);
    // One frame short of full, so the flag must still be set.
    Frames(99);
    EXPECT_TRUE(vm->needSynch);
    Frames(1);  // the change (if any) happens at the end of this frame
    EXPECT_FALSE(vm->needSynch);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), GetParam().sceneAfter);
    // The active scene is at most the Loader here; the target name survives the change for the
    // Loader to use.
    EXPECT_EQ(vm->newScene, SceneName(SCENE::MenuHouses));
}

INSTANTIATE_TEST_SUITE_P(Cases, BarCompletionTest,
                         ::testing::Values(CompletionCase{"LoadsTheNextScene", true, "Loader"},
                                           CompletionCase{"StaysWhenToldNot", false, "MainApp"}),
                         [](const auto& info) { return std::string(info.param.name); });
