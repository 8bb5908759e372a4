#pragma once
// The joining game on its real scene, opened through the Loader's bundle road like a portal
// does, and played as a person does: lines dragged with a finger from a model's point.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROS.h"
#include "games/logic/PK3_MLV_ROS/PK3_MLV_ROSScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/relations/RelationPoint.h"

namespace joiningtest {

using namespace engine;
using namespace vandoria;
using DynamicRelations::RelationPoint;

class JoiningTest : public activitysupport::ActivityRoadTest {
protected:
    JoiningTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK3_MLV_ROS::CODE, PK3_MLV_ROSScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<PK3_MLV_ROS>(PK3_MLV_ROS::CODE);
        ASSERT_TRUE(game);
    }
    // The points of pair k on screen: left, right.
    std::pair<RelationPoint*, RelationPoint*> Pair(int k) const {
        engine::Transform* box = game->dynamicRelation->transform()->Find("relation" + std::to_string(k));
        if (!box) return {nullptr, nullptr};
        auto points = box->gameObject()->GetComponentsInChildren<RelationPoint>();
        if (points.size() < 2) return {nullptr, nullptr};
        return {points[0], points[1]};
    }
    static Vector2 ScreenOf(RelationPoint* p) { return p->GetComponent<RectTransform>()->GetScreenRect().center(); }
    // Waits until the level's rows are laid out, their models in.
    void UntilRows(int level) {
        ASSERT_TRUE(StepUntil([&] {
            if (!game || game->level != level || game->dynamicRelation->relations.empty()) return false;
            const int n = static_cast<int>(game->dynamicRelation->relations.size());
            for (int k = 0; k < n; ++k) {
                auto [a, b] = Pair(k);
                if (!a || !b || !a->started || !b->started) return false;
            }
            return game->dynamicRelation->relations.front().objectPointA.assetName ==
                   game->optionsByLevel[static_cast<size_t>(level)].front().objectPointA.assetName;
        }, 64 * 20)) << "level " << level << " never laid out";
    }
    // A finger from a point to another, lifted there.
    void Line(Vector2 from, Vector2 to) { Drag(from, to, 8); }
    // Joins pair k by a drag from its left point to its right one.
    void Join(int k) {
        auto [a, b] = Pair(k);
        ASSERT_TRUE(a && b) << "no pair " << k;
        Line(ScreenOf(a), ScreenOf(b));
    }
    int Attempts(bool success) const {
        int n = 0;
        for (const auto& a : host->attempts) n += a.success == success;
        return n;
    }

    Ref<PK3_MLV_ROS> game;
};

}  // namespace joiningtest
