#pragma once
// The create-a-face game on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: face halves dragged from their buttons onto the
// outline, the Next button tapped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/K7_LIA_CEM/K7_LIA_CEM.h"
#include "games/social/K7_LIA_CEM/K7_LIA_CEMScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/uidrag/DragUI.h"

namespace facetest {

using namespace engine;
using namespace vandoria;

class FaceTest : public activitysupport::ActivityRoadTest {
protected:
    FaceTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K7_LIA_CEM::CODE, K7_LIA_CEMScene::Build);
        Random::InitState(7);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    static K7_LIA_CEM* Face() { return FindObjectOfType<K7_LIA_CEM>(); }

    void Open() {
        game = OpenGame<K7_LIA_CEM>(K7_LIA_CEM::CODE);
        ASSERT_TRUE(game);
    }

    // The drag items of the row on screen that hold a half, in row order.
    std::vector<DragUI*> Items() const {
        std::vector<DragUI*> out;
        GameObject* row = game ? game->ButtonGroup() : nullptr;
        if (!row || !row->activeInHierarchy()) return out;
        for (int i = 0; i < row->transform()->childCount(); ++i) {
            Transform* child = row->transform()->GetChild(i);
            if (child->childCount() == 0) continue;
            if (auto* d = child->gameObject()->GetComponent<DragUI>()) out.push_back(d);
        }
        return out;
    }
    // The item holding the current face's top (or bottom) half.
    DragUI* RightItem(bool top) const {
        const std::string target = (top ? game->faceToCreateTop : game->faceToCreateBottom)->gameObject()->name;
        for (DragUI* d : Items())
            if (d->targetObjectName == target) return d;
        return nullptr;
    }
    DragUI* Distractor() const {
        for (DragUI* d : Items())
            if (d->targetObjectName != game->faceToCreateTop->gameObject()->name &&
                d->targetObjectName != game->faceToCreateBottom->gameObject()->name)
                return d;
        return nullptr;
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    Vector2 Outline(bool top) const { return CentreOf((top ? game->faceToCreateTop : game->faceToCreateBottom).get()); }

    // Waits for the row of the face being asked for, touchable.
    void UntilButtons() {
        ASSERT_TRUE(StepUntil(
            [&] {
                GameObject* row = game ? game->ButtonGroup() : nullptr;
                auto* group = row ? row->GetComponent<CanvasGroup>() : nullptr;
                return group && row->activeInHierarchy() && group->blocksRaycasts && RightItem(true) &&
                       RightItem(false);
            },
            64 * 30))
            << "no face-half buttons";
        Seconds(0.5f);  // the row fades in
    }
    void DropOn(DragUI* item, bool topOutline) {
        ASSERT_TRUE(item) << "no item to drag";
        Drag(CentreOf(item), Outline(topOutline));
    }
    bool NextShown() const {
        auto* g = game->nextButton->GetComponent<CanvasGroup>();
        return g && g->blocksRaycasts && g->alpha > 0.99f;
    }
    // Both right halves in place, then the Next button once it shows.
    void BuildFace(float gap = 1.5f) {
        UntilButtons();
        DropOn(RightItem(true), true);
        Seconds(gap);
        DropOn(RightItem(false), false);
        ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 64 * 30)) << "the Next button never came";
    }
    void TapNext() { Tap(CentreOf(game->nextButton.get())); }

    Ref<K7_LIA_CEM> game;
};

}  // namespace facetest
