#pragma once
// The ants game on its real scene, opened through the Loader's bundle road like a portal
// does, and played as a person does: leaves pulled off the ants by finger drags.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/social/S1G7_LIE_ANV/ANV_Ant.h"
#include "games/social/S1G7_LIE_ANV/ANV_Leaf.h"
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANVScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace antstest {

using namespace engine;
using namespace vandoria;

class AntsTest : public activitysupport::ActivityRoadTest {
protected:
    AntsTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(S1G7_LIE_ANV::CODE, S1G7_LIE_ANVScene::Build);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<S1G7_LIE_ANV>(S1G7_LIE_ANV::CODE);
        ASSERT_TRUE(game);
    }
    // Until the intro is over and the first ant walks.
    void UntilSpawning() {
        ASSERT_TRUE(StepUntil([&] { return !Walking().empty(); }, 64 * 10)) << "no ant ever walked";
    }

    std::vector<ANV_Ant*> Walking() const {
        std::vector<ANV_Ant*> out;
        for (const auto& a : game->antPooling)
            if (a && a->gameObject()->activeSelf() && a->tween) out.push_back(a.get());
        return out;
    }
    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // Where the blade shows (it rides above the leaf's point).
    static Vector2 LeafOnScreen(const ANV_Leaf* leaf) { return OnScreen(leaf->mesh->transform()->position()); }
    // A leaf of a walking ant, of the kind asked, early enough on its path that no other
    // leaf lies over it; none when there is no such leaf now.
    ANV_Leaf* PullableLeaf(bool bad) const {
        for (ANV_Ant* a : Walking()) {
            ANV_Leaf* leaf = a->leaf.get();
            if (!leaf || leaf->isBad != bad || leaf->completed || !leaf->gameObject()->activeSelf()) continue;
            const Vector3 p = a->transform()->position();
            if (p.x < -5.0f || p.x > 1.5f) continue;
            bool alone = true;
            for (ANV_Ant* other : Walking())
                if (other != a && Vector3::Distance(other->transform()->position(), p) < 1.0f) alone = false;
            if (alone) return leaf;
        }
        return nullptr;
    }
    // A finger drag of `pixels` straight up from the leaf.
    void PullLeaf(ANV_Leaf* leaf, float pixels) {
        ASSERT_TRUE(leaf) << "no leaf to pull";
        const Vector2 from = LeafOnScreen(leaf);
        Drag(from, from + Vector2(0, pixels), 6);
    }
    // Attempts of a card so far: (successes, failures).
    std::pair<int, int> Attempts(const std::string& card) const {
        int ok = 0, bad = 0;
        for (const auto& a : host->attempts)
            if (a.achievementCardSlug == card) (a.success ? ok : bad) += 1;
        return {ok, bad};
    }

    Ref<S1G7_LIE_ANV> game;
};

}  // namespace antstest
