#pragma once
// The values-and-inclusion game on its real scene, opened through the Loader's bundle road
// like a portal does, and played as a person does: word clouds dragged onto the land.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INC.h"
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INCScene.h"
#include "games/social/S2G8_LIE_INC/UIInfoCloudOption.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/uidrag/DragUI.h"

namespace inclusiontest {

using namespace engine;
using namespace vandoria;

class InclusionTest : public activitysupport::ActivityRoadTest {
protected:
    InclusionTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(S2G8_LIE_INC::CODE, S2G8_LIE_INCScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<S2G8_LIE_INC>(S2G8_LIE_INC::CODE);
        ASSERT_TRUE(game);
    }

    // The clouds of the board on screen.
    std::vector<DragUI*> Clouds() const {
        std::vector<DragUI*> out;
        for (const auto& c : game->currentButtons)
            if (c && c->activeInHierarchy())
                if (auto* d = c->GetComponent<DragUI>()) out.push_back(d);
        return out;
    }
    DragUI* CloudOf(const char* card) const {
        for (DragUI* d : Clouds())
            if (d->GetComponent<UIInfoCloudOption>()->card == card && d->transform()->localScale.x > 0.5f) return d;
        return nullptr;
    }
    DragUI* Good() const { return CloudOf(S2G8_LIE_INC::GOOD_CARD); }
    DragUI* Bad() const { return CloudOf(S2G8_LIE_INC::BAD_CARD); }

    // Waits for a new board, its clouds slid in and at home.
    void UntilBoard(int board) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (game->boardsShown < board) return false;
                const auto clouds = Clouds();
                if (clouds.empty()) return false;
                for (DragUI* d : clouds)
                    if (!d->forcedInitialPosition) return false;
                return true;
            },
            64 * 40))
            << "board " << board << " never came";
        Step();
    }
    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    Vector2 Land() const { return CentreOf(game->planetLandImage.get()); }
    void DropOnLand(DragUI* cloud) {
        ASSERT_TRUE(cloud) << "no cloud to drag";
        Drag(CentreOf(cloud), Land());
    }

    // Attempts recorded so far: (success, failure).
    std::pair<int, int> Attempts() const {
        int ok = 0, bad = 0;
        for (const auto& a : host->attempts) (a.success ? ok : bad) += 1;
        return {ok, bad};
    }

    Ref<S2G8_LIE_INC> game;
};

}  // namespace inclusiontest
