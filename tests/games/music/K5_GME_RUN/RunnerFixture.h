#pragma once
// The notes runner on its real scene, opened through the Loader's bundle road like its
// portal does, then played on a phone: the play button tapped, lanes changed by finger swipes.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_GME_RUN/K5_GME_RUN.h"
#include "games/music/K5_GME_RUN/K5_GME_RUNScene.h"
#include "games/music/K5_GME_RUN/RUN_Companion.h"
#include "games/music/K5_GME_RUN/RUN_Notes.h"
#include "games/music/K5_GME_RUN/RUN_Obstacles.h"
#include "support/activity/ActivityRoadFixture.h"

namespace runnertest {

using namespace engine;
using namespace vandoria;
using Status = K5_GME_RUN::GAME_STATUS;

class RunnerTest : public activitysupport::ActivityRoadTest {
protected:
    RunnerTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_GME_RUN::CODE, K5_GME_RUNScene::Build);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_GME_RUN>(K5_GME_RUN::CODE);
        ASSERT_TRUE(game);
        companion = game->runCompanion;
        ASSERT_TRUE(companion);
        // Swipes are read on phones; the bundles came from the desktop's folder.
        Application::SetPlatform(RuntimePlatform::Android);
        host->PrepareCongratsCompanion();  // the road fixture cleared them; the cadence is heard
    }
    // The play button, then the three seconds of the warning until the road runs.
    void Play() {
        Tap(game->buttonPlay.get());
        ASSERT_TRUE(StepUntil([&] { return game->gameStatus == Status::playing; }, 64 * 5)) << "never running";
    }
    // A quick finger swipe across the middle of the screen: +1 to the right, -1 to the left.
    void Swipe(int direction, float pixels = 200.0f, int frames = 4) {
        const Vector2 from(Screen::width() * 0.5f - direction * pixels * 0.5f, Screen::height() * 0.3f);
        Drag(from, from + Vector2(direction * pixels, 0.0f), frames);
    }
    // The lane the companion is heading for: -1 left, +1 right.
    int Lane() const { return companion->side == RUN_Companion::SIDE::Left ? -1 : 1; }
    // The nearest note still ahead of the companion, or none.
    GameObject* NextNote() const {
        GameObject* best = nullptr;
        for (auto& n : game->runNotes->finalSongNotes3D)
            if (n && n->activeInHierarchy() && n->transform()->position().z > 0.6f &&
                (!best || n->transform()->position().z < best->transform()->position().z))
                best = n.get();
        return best;
    }
    // The obstacle named `name` on the note's road piece, if any.
    static GameObject* ObstacleBeside(GameObject* note, const std::string& name) {
        for (Transform* c : note->transform()->parent()->children())
            if (c->gameObject()->name == name && c->gameObject()->activeSelf()) return c->gameObject();
        return nullptr;
    }
    static int LaneOf(GameObject* note) { return note->transform()->localPosition.value().x < 0 ? -1 : 1; }

    Ref<K5_GME_RUN> game;
    Ref<RUN_Companion> companion;
};

}  // namespace runnertest
