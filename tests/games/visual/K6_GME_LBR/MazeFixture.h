#pragma once
// The tilt maze on its real scene, opened through the Loader's bundle road like its portal
// does. The device lies flat (the simulated accelerometer reads (0, 0, -1)); the play
// button is tapped, and the test carries the ball to a cell and lets it drop there, as a
// child's tilting would bring it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/visual/K6_GME_LBR/K6_GME_LBR.h"
#include "games/visual/K6_GME_LBR/K6_GME_LBRScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace mazetest {

using namespace engine;
using namespace vandoria;
using Cell = MazeGenerator::Cell;

class MazeTest : public activitysupport::ActivityRoadTest {
protected:
    MazeTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K6_GME_LBR::CODE, K6_GME_LBRScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
        InputSimulator::SetAcceleration(Vector3(0.0f, 0.0f, -1.0f));
    }

    void Open() {
        game = OpenGame<K6_GME_LBR>(K6_GME_LBR::CODE);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->sphere) << "no ball on the board";
    }
    void Play() {
        ASSERT_TRUE(game->buttonPlay && game->buttonPlay->gameObject()->activeInHierarchy()) << "no play button";
        Tap(game->buttonPlay.get());
        ASSERT_FALSE(game->paused) << "Play did not start the maze";
    }
    // The ball lifted over the cell, at rest, and let go there.
    void Carry(Cell c) {
        Transform* t = game->sphere->transform();
        t->localPosition = game->CellPosition(c, 1.0f);
        if (auto* body = game->sphere->GetComponent<Rigidbody>()) {
            body->SetVelocity(Vector3::zero());
            body->SetAngularVelocity(Vector3::zero());
        }
    }
    Cell Goal() const { return game->generator.Dsp(game->generator.b_pos, 1); }
    std::vector<Cell> Holes() const {
        std::vector<Cell> out;
        for (int x = 0; x < game->generator.R; ++x)
            for (int y = 0; y < game->generator.R; ++y)
                if (game->generator.Sample({x, y}) == MazeGenerator::HOLE) out.push_back({x, y});
        return out;
    }
    // Carries the ball to the goal and waits for the next maze (or the finish).
    void Solve() {
        const int won = host->bar->winned;
        Carry(Goal());
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned > won; }, 64 * 2)) << "the goal took no ball";
        ASSERT_TRUE(StepUntil([&] { return ActivityManager::activityFinished || game->sequences() == 0; }, 64 * 20));
    }
    size_t Attempts(bool success) const {
        size_t n = 0;
        for (const auto& a : host->attempts) n += a.success == success;
        return n;
    }

    Ref<K6_GME_LBR> game;
};

}  // namespace mazetest
