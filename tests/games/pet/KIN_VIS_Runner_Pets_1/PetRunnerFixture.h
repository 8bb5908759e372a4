#pragma once
// The pet runner on its real scene, opened through the Loader like its portal does, then
// played on a phone by finger swipes.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Pets_1Scene.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Player.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Road.h"
#include "support/activity/ActivityRoadFixture.h"

namespace petrunnertest {

using namespace engine;
using namespace vandoria;
using Runner = Challenge_KIN_VIS_Runner_Pets_1;
using Status = Runner::gamestatus;

class PetRunnerTest : public activitysupport::ActivityRoadTest {
protected:
    PetRunnerTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(Runner::CODE, KIN_VIS_Runner_Pets_1Scene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<Runner>(Runner::CODE);
        ASSERT_TRUE(game);
        pet = game->runner;
        ASSERT_TRUE(pet);
        Application::SetPlatform(RuntimePlatform::Android);
    }
    // The banner's instruction and the countdown, until the pet runs.
    void UntilRunning() {
        ASSERT_TRUE(StepUntil([&] { return game->gameStatus == Status::Playing; }, 64 * 20)) << "never running";
    }
    // A quick finger swipe in the middle of the screen.
    void Swipe(Vector2 direction, float pixels = 200.0f, int frames = 4) {
        const Vector2 from(Screen::width() * 0.5f, Screen::height() * 0.4f);
        Drag(from, from + direction * pixels, frames);
    }
    // Pieces carrying a shown coin or an obstacle.
    int Filled() const {
        int n = 0;
        for (auto& road : game->roadsPool) n += road && (road->CoinShown() || road->Obstacle());
        return n;
    }

    Ref<Runner> game;
    Ref<KIN_VIS_Runner_Player> pet;
};

}  // namespace petrunnertest
