#pragma once
// The plant life-cycle game on its real scene, opened through the Loader's bundle road like
// its portal does, and played as a person does: options tapped on the bar, tools dragged
// onto the pot through the input simulator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"
#include "games/nature/K5_LNL_CVP/K5_LNL_CVPScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "util/drag/SimpleDrag.h"

namespace planttest {

using namespace engine;
using namespace vandoria;

class PlantGameTest : public activitysupport::ActivityRoadTest {
protected:
    PlantGameTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_LNL_CVP::CODE, K5_LNL_CVPScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_LNL_CVP>(K5_LNL_CVP::CODE);
        ASSERT_TRUE(game);
    }

    // The option button of id 1 to 4 (water, soil, seed, sun).
    Button* Option(int id) const {
        const char* names[5] = {"", "OptionWater", "OptionSoil", "OptionSeed", "OptionSun"};
        GameObject* bar = game->cgOptionsBar->gameObject();
        Transform* t = bar->transform()->Find(names[id]);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    bool BarFree() const { return game && game->freeOption && game->cgOptionsBar->alpha > 0.99f; }
    void UntilBarFree() {
        ASSERT_TRUE(StepUntil([&] { return BarFree(); }, 64 * 30)) << "the bar never came";
    }
    // Waits until step `index` has begun (0-based).
    void UntilStep(int index) {
        ASSERT_TRUE(StepUntil([&] { return game && game->stepid > index; }, 64 * 60)) << "step " << index;
    }

    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // The tool on the scene: the object being dragged.
    static SimpleDrag* Tool() { return FindObjectOfType<SimpleDrag>(); }
    void UntilTool() {
        ASSERT_TRUE(StepUntil([] { return Tool() != nullptr; }, 64 * 5)) << "no tool";
        Step();
    }
    // A finger from the tool to `dx` screen pixels right of the point it must pass.
    void DragTool(const Vector3& target, float dx = 80.0f) {
        SimpleDrag* tool = Tool();
        ASSERT_TRUE(tool) << "no tool to drag";
        const Vector2 from = OnScreen(tool->transform()->position());
        Vector2 to = OnScreen(target);
        to = Vector2(to.x + dx, from.y);
        Drag(from, to, 12);
    }
    int Attempts() const { return static_cast<int>(host->attempts.size()); }
    int BackdropState() const {
        auto* a = game->backdrop ? game->backdrop->GetComponent<Animator>() : nullptr;
        return a ? a->GetInteger("state") : -1;
    }

    Ref<K5_LNL_CVP> game;
};

}  // namespace planttest
