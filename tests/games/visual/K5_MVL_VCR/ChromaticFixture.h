#pragma once
// The chromatic circle on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: colour buttons dragged onto the circle's gaps,
// the Next button tapped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K5_MVL_VCR/ColorDropSpace.h"
#include "games/visual/K5_MVL_VCR/K5_MVL_VCR.h"
#include "games/visual/K5_MVL_VCR/K5_MVL_VCRScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/uidrag/DragUI.h"

namespace chromatictest {

using namespace engine;
using namespace vandoria;

class ChromaticTest : public activitysupport::ActivityRoadTest {
protected:
    ChromaticTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_MVL_VCR::CODE, K5_MVL_VCRScene::Build);
        Random::InitState(11);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_MVL_VCR>(K5_MVL_VCR::CODE);
        ASSERT_TRUE(game);
    }

    // The colour buttons on screen, in group order.
    std::vector<DragUI*> Buttons() const {
        std::vector<DragUI*> out;
        FadingUI* group = game ? game->ButtonGroup() : nullptr;
        if (!group || !group->gameObject()->activeInHierarchy()) return out;
        for (DragUI* d : K5_MVL_VCR::ButtonsOf(group))
            if (d->gameObject()->activeInHierarchy()) out.push_back(d);
        return out;
    }
    // The button of a missing colour, by its id; or a button of a colour that is not missing.
    DragUI* ButtonFor(const std::string& colorId) const {
        for (DragUI* d : Buttons())
            if (d->targetObjectName == colorId) return d;
        return nullptr;
    }
    DragUI* Distractor() const { return ButtonFor(K5_MVL_VCR::COMPLEMENTING_COLOR); }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    ColorDropSpace* Gap(const std::string& colorId) const {
        for (const auto& g : game->colorsDropSpace)
            if (g && g->gameObject()->name == colorId) return g.get();
        return nullptr;
    }
    Vector2 GapCentre(const std::string& colorId) const { return CentreOf(Gap(colorId)); }
    // A colour that is not missing this turn.
    std::string PresentColour() const {
        for (const auto& c : game->allOptions) {
            bool missing = false;
            for (const auto& m : game->optionsToPlay) missing = missing || m.colorId == c.colorId;
            if (!missing) return c.colorId;
        }
        return "";
    }

    // Waits for the turn's buttons, touchable and faded in.
    void UntilButtons() {
        ASSERT_TRUE(StepUntil(
            [&] {
                FadingUI* group = game ? game->ButtonGroup() : nullptr;
                auto* canvasGroup = group ? group->GetComponent<CanvasGroup>() : nullptr;
                return canvasGroup && group->gameObject()->activeInHierarchy() && canvasGroup->blocksRaycasts &&
                       !game->optionsToPlay.empty() && ButtonFor(game->optionsToPlay.front().colorId);
            },
            64 * 30))
            << "no colour buttons";
        Seconds(0.5f);  // the group fades in
    }
    void DropOn(DragUI* button, Vector2 at) {
        ASSERT_TRUE(button) << "no button to drag";
        Drag(CentreOf(button), at);
    }
    // Every missing colour dragged onto its gap.
    void FillGaps() {
        for (const auto& c : std::vector<K5_MVL_VCR::DroppingColor>(game->optionsToPlay)) {
            DropOn(ButtonFor(c.colorId), GapCentre(c.colorId));
            Seconds(0.3f);
        }
    }
    bool NextShown() const {
        auto* g = game->nextButton->GetComponent<CanvasGroup>();
        return g && g->blocksRaycasts && g->alpha > 0.99f;
    }
    void UntilNext() {
        ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 64 * 30)) << "the Next button never came";
    }
    void TapNext() { Tap(CentreOf(game->nextButton.get())); }

    Ref<K5_MVL_VCR> game;
};

}  // namespace chromatictest
