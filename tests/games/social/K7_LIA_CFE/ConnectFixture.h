#pragma once
// The connect-emotions game on its real scene, opened through the Loader's bundle road like a
// portal does, and played as a person does: a finger drawn from one line point to another.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/K7_LIA_CFE/K7_LIA_CFE.h"
#include "games/social/K7_LIA_CFE/K7_LIA_CFEScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace connecttest {

using namespace engine;
using namespace vandoria;
using DynamicRelations::RelationPointSimple;

class ConnectTest : public activitysupport::ActivityRoadTest {
protected:
    ConnectTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K7_LIA_CFE::CODE, K7_LIA_CFEScene::Build);
        Random::InitState(11);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K7_LIA_CFE>(K7_LIA_CFE::CODE);
        ASSERT_TRUE(game);
    }

    static Vector2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    bool BoardShown() const {
        auto* g = game->dynamicFadingScr->GetComponent<CanvasGroup>();
        return g->blocksRaycasts && g->alpha > 0.99f;
    }
    // Waits until board `n` (from 0) is built and faded in.
    void UntilBoard(int n) {
        ASSERT_TRUE(StepUntil([&] { return game && game->indexOpt == 3 * (n + 1) && BoardShown(); }, 64 * 40))
            << "board " << n << " never came; " << Active();
    }
    // The right point that matches left point `i`.
    RelationPointSimple* PartnerOf(int i) const {
        for (const auto& p : game->rightRelationPoints)
            if (p->pointId == game->leftRelationPoints[i]->pointId) return p.get();
        return nullptr;
    }
    // The row of a right point.
    int RowOf(const RelationPointSimple* p) const {
        for (int r = 0; r < 3; ++r)
            if (game->rightRelationPoints[r].get() == p) return r;
        return -1;
    }
    // The item in the right holder of the partner of left point `i`.
    Transform* RightItemOf(int i) const {
        const int row = RowOf(PartnerOf(i));
        if (row < 0) return nullptr;
        Transform* holder = game->rightRelationPointButtonWrapper[row].get();
        return holder->childCount() == 1 ? holder->GetChild(0) : nullptr;
    }
    void Join(RelationPointSimple* from, RelationPointSimple* to) {
        ASSERT_TRUE(from && to);
        Drag(CentreOf(from), CentreOf(to));
    }
    void JoinLeft(int i) { Join(game->leftRelationPoints[i].get(), PartnerOf(i)); }

    Ref<K7_LIA_CFE> game;
};

}  // namespace connecttest
