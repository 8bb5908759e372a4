#pragma once
// The number cells on their real scene, played with the finger: a cell pressed, carried
// onto another in one move and held there until they touch, then let go.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/K6_MLV_CNB/CollisionDetector.h"
#include "games/logic/K6_MLV_CNB/K6_MLV_CNB.h"
#include "games/logic/K6_MLV_CNB/K6_MLV_CNBScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace cellstest {

using namespace engine;
using namespace vandoria;
using Cell = Cells::CollisionDetector;

class CellsTest : public activitysupport::ActivityRoadTest {
protected:
    CellsTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
        SceneRegistry::Register(K6_MLV_CNB::CODE, K6_MLV_CNBScene::Build);
    }
    // The scene opened by name, with its built-in content (no bundle manager).
    K6_MLV_CNB* Load() {
        SceneManager::LoadScene(K6_MLV_CNB::CODE);
        Frames(2);
        game = FindObjectOfType<K6_MLV_CNB>();
        return game.get();
    }
    // Through the Loader's bundle road, as a portal opens it.
    K6_MLV_CNB* Open() {
        game = OpenGame<K6_MLV_CNB>(K6_MLV_CNB::CODE);
        return game.get();
    }
    std::vector<Cell*> Live() const { return game->LiveCells(); }
    std::vector<int> Numbers() const {
        std::vector<int> out;
        for (Cell* c : Live()) out.push_back(c->Number());
        std::sort(out.begin(), out.end());
        return out;
    }
    static int Sum(const std::vector<int>& v) {
        int s = 0;
        for (int n : v) s += n;
        return s;
    }
    static Vector2 ScreenOf(const Cell* c) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(c->transform()->position());
        return Vector2(p.x, p.y);
    }
    static float Radius(const Cell* c) { return 0.5f * c->transform()->localScale.x; }
    // A cell no other cell overlaps, so the finger finds it and it alone.
    bool Free(const Cell* c) const {
        for (const Cell* o : Live())
            if (o != c && Vector3::Distance(o->transform()->position(), c->transform()->position()) <
                              Radius(o) + Radius(c) + 0.1f)
                return false;
        return true;
    }
    // Waits for a target's cells: announced, spawned, not yet made.
    void UntilRound() {
        ASSERT_TRUE(StepUntil(
            [&] {
                return game && !game->levComp && !Live().empty() && game->levelId < 4 &&
                       game->targetValue ==
                           game->levels[static_cast<size_t>(game->levelId)][static_cast<size_t>(game->opId)];
            },
            64 * 20))
            << "no round came";
    }
    // Carries `held` onto `onto` with the finger and waits until the merge is over.
    void Merge(Cell* held, Cell* onto) {
        const Vector2 from = ScreenOf(held);
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 0; i < 4 && onto; ++i) {
            InputSimulator::MoveFinger(0, ScreenOf(onto));
            Step();
        }
        InputSimulator::ReleaseFinger(0);
        Step();
        ASSERT_TRUE(StepUntil([&] { return !game->mixingCells; }, 64 * 3)) << "the merge never ended";
        Step();
    }
    // Two free cells whose sum `pick` accepts, the smaller first; waits for the cells to
    // drift apart when none is free yet.
    std::pair<Cell*, Cell*> Pair(const std::function<int(int, int)>& score) {
        std::pair<Cell*, Cell*> best{nullptr, nullptr};
        for (int tries = 0; tries < 64 * 10 && !best.first; ++tries) {
            int bestScore = 0;
            const std::vector<Cell*> cells = Live();
            for (Cell* a : cells)
                for (Cell* b : cells) {
                    if (a == b || a->Number() > b->Number() || !Free(a) || !Free(b)) continue;
                    const int s = score(a->Number(), b->Number());
                    if (s > bestScore) {
                        bestScore = s;
                        best = {a, b};
                    }
                }
            if (!best.first) Step();
        }
        return best;
    }
    // The smallest cell onto the largest, which never passes the target, until it is made.
    void MakeTarget() {
        const int target = game->targetValue, won = host->bar->winned;
        for (int merges = 0; merges < 20 && host->bar->winned == won; ++merges) {
            const std::vector<int> n = Numbers();
            ASSERT_GE(n.size(), 2u) << "no two cells for " << target;
            const int small = n.front(), large = n.back();
            auto [a, b] = Pair([&](int x, int y) { return x == small && y == large ? 1 : 0; });
            if (!a) {  // the pair is crowded: any two that stay within the target
                std::tie(a, b) = Pair([&](int x, int y) { return x + y <= target ? 1 : 0; });
            }
            ASSERT_TRUE(a) << "no free pair";
            ASSERT_LE(a->Number() + b->Number(), target);
            Merge(a, b);
        }
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64)) << target << " was not made";
    }
    // Merges below the target until two cells pass it, then those two: one wrong attempt.
    void Overshoot() {
        const int target = game->targetValue;
        for (int merges = 0; merges < 20; ++merges) {
            auto [a, b] = Pair([&](int x, int y) { return x + y > target ? 100 : 0; });
            if (a) {
                Merge(a, b);
                return;
            }
            std::tie(a, b) = Pair([&](int x, int y) { return x + y < target ? x + y : 0; });
            ASSERT_TRUE(a) << "nothing to merge below " << target;
            Merge(a, b);
        }
        FAIL() << "no overshoot came";
    }
    std::vector<std::string> Attempts() const {
        std::vector<std::string> out;
        for (const auto& a : host->attempts)
            out.push_back(a.achievementCardSlug + " " + a.conceptSlug + (a.success ? " right" : " wrong"));
        return out;
    }
    nlohmann::json SentAttempt() {
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return nlohmann::json::parse(r.body);
        return {};
    }

    Ref<K6_MLV_CNB> game;
};

}  // namespace cellstest
