/*
 * Opens the visual-patterns game and gives tests a player's view of it: which icon buttons are on
 * screen, which one is right, and taps at their centres. The constructor prepares the screen,
 * scene, random seed and bundle source, and Open then fills the game reference that the helpers
 * read. A test normally waits with UntilButtons before pressing, because the button lookups report
 * only what is active at that moment.
 */
#pragma once
// The visual-patterns game on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: icon buttons and the Next button tapped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "activity/host/AudioManager.h"
#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_MVL_VPR/K5_MVL_VPR.h"
#include "games/visual/K5_MVL_VPR/K5_MVL_VPRScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/uidrag/ClickUI.h"

namespace patterntest {

using namespace engine;
using namespace vandoria;

class PatternTest : public activitysupport::ActivityRoadTest {
protected:
    PatternTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_MVL_VPR::CODE, K5_MVL_VPRScene::Build);
        // A fixed seed makes the draws repeatable from run to run; a test may seed again.
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_MVL_VPR>(K5_MVL_VPR::CODE);
        // A failed ASSERT leaves only this helper, so the calling test still runs on with a null
        // game.
        ASSERT_TRUE(game);
    }

    // The icon buttons on screen, in group order.
    std::vector<ClickUI*> Buttons() const {
        std::vector<ClickUI*> out;
        FadingUI* group = game ? game->ButtonGroup() : nullptr;
        // No game, no group or a hidden group gives an empty list, so callers such as front() need
        // a button to be there.
        if (!group || !group->gameObject()->activeInHierarchy()) return out;
        for (ClickUI* c : K5_MVL_VPR::ButtonsOf(group))
            if (c->gameObject()->activeInHierarchy()) out.push_back(c);
        return out;
    }
    ClickUI* RightButton() const {
        for (ClickUI* c : Buttons())
            if (c->buttonId == VisualRecognitionTypeName(game->currentOption.type)) return c;
        return nullptr;
    }
    std::vector<ClickUI*> WrongButtons() const {
        std::vector<ClickUI*> out;
        // With no right button on screen the comparison is against null, and every visible button
        // counts as wrong.
        for (ClickUI* c : Buttons())
            if (c != RightButton()) out.push_back(c);
        return out;
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void Press(ClickUI* c) {
        ASSERT_TRUE(c) << "no button to press";
        Tap(CentreOf(c));
    }
    // Waits for the question's buttons, touchable and faded in.
    void UntilButtons() {
        ASSERT_TRUE(StepUntil(
            [&] {
                FadingUI* group = game ? game->ButtonGroup() : nullptr;
                auto* canvasGroup = group ? group->GetComponent<CanvasGroup>() : nullptr;
                // The answered check keeps the wait from ending on a question that has already
                // been answered.
                return canvasGroup && group->gameObject()->activeInHierarchy() && canvasGroup->blocksRaycasts &&
                       !game->answered && RightButton();
            },
            64 * 30))
            << "no icon buttons";
        Seconds(0.5f);  // the group fades in
    }
    static bool Playing(const AudioClipPtr& clip) {
        if (!clip || !AudioManager::instance) return false;
        for (const auto& s : AudioManager::instance->audioSources)
            if (s && s->isPlaying() && s->clip == clip) return true;
        return false;
    }
    bool NextShown() const {
        // Reads the game without a null check, so it needs a successful Open; a button still
        // fading in, say at alpha 0.5, counts as not shown.
        auto* g = game->nextButton->GetComponent<CanvasGroup>();
        return g && g->blocksRaycasts && g->alpha > 0.99f;
    }
    void TapNext() { Tap(CentreOf(game->nextButton.get())); }

    Ref<K5_MVL_VPR> game;
};

}  // namespace patterntest
