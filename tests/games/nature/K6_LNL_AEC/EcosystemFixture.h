#pragma once
// The ecosystems game on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: the animal buttons and the Next button tapped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/nature/K6_LNL_AEC/K6_LNL_AEC.h"
#include "games/nature/NatureGames.h"
#include "support/activity/ActivityRoadFixture.h"

namespace ecosystemtest {

using namespace engine;
using namespace vandoria;

class EcosystemTest : public activitysupport::ActivityRoadTest {
protected:
    explicit EcosystemTest(int seed = 3) {
        Screen::SetResolution(1280, 800);
        for (const NamedScene& scene : NatureGames())
            if (scene.name == K6_LNL_AEC::CODE) SceneRegistry::Register(scene.name, scene.builder);
        Random::InitState(seed);
        VFS::bundleSource = BundleAsset;
        K6_LNL_AEC::questionsToPlay = 9;
    }
    ~EcosystemTest() override { K6_LNL_AEC::questionsToPlay = 9; }

    void Open() {
        game = OpenGame<K6_LNL_AEC>(K6_LNL_AEC::CODE);
        ASSERT_TRUE(game);
    }
    // Waits until the question's buttons take presses.
    void UntilButtons() {
        ASSERT_TRUE(StepUntil([&] { return game && game->buttonsReady; }, 64 * 40)) << "no animal buttons";
    }
    std::vector<SimpleButton*> Buttons() const {
        std::vector<SimpleButton*> out;
        for (const auto& b : game->inGameButtons)
            if (b) out.push_back(b.get());
        return out;
    }
    SimpleButton* AWrongButton() const {
        for (SimpleButton* b : Buttons())
            if (b != game->correctButton.get()) return b;
        return nullptr;
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void Press(Component* c) {
        ASSERT_TRUE(c) << "nothing to press";
        Tap(CentreOf(c));
    }
    bool NextShown() const {
        auto* g = game->buttonNext->GetComponent<CanvasGroup>();
        return g && g->blocksRaycasts && g->alpha > 0.99f;
    }
    // After a right press: waits for Next and taps it.
    void UntilNextAndTap() {
        ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 64 * 10)) << "the Next button never came";
        Press(game->buttonNext.get());
    }

    // The asked animal stands in the landscape on screen at its full size.
    bool AnimalShown() const {
        if (!game->currentEcosystem) return false;
        Transform* t = game->currentEcosystem->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            Transform* c = t->GetChild(i);
            if (c->gameObject()->name.find(game->currentOption.modelId) != std::string::npos &&
                c->localScale.x > 0.5f)
                return true;
        }
        return false;
    }

    Ref<K6_LNL_AEC> game;
};

}  // namespace ecosystemtest
