#pragma once
// The xylophone game on its real scene, opened through the Loader's bundle road like a
// portal does, and played by touching its bars.
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_LML_XMN/K5_LML_XMN.h"
#include "games/music/K5_LML_XMN/K5_LML_XMNScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace xylotest {

using namespace engine;
using namespace vandoria;

class XylophoneTest : public activitysupport::ActivityRoadTest {
protected:
    XylophoneTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_LML_XMN::CODE, K5_LML_XMNScene::Build);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_LML_XMN>(K5_LML_XMN::CODE);
        ASSERT_TRUE(game);
    }
    // Waits until the bars take presses.
    void UntilBars() {
        ASSERT_TRUE(StepUntil([&] { return game && game->enabledKeys; }, 64 * 30)) << "the bars never opened";
    }
    // Where bar i shows on the screen: the middle of its top.
    Vector2 BarOnScreen(int i) const {
        Transform* bar = game->keys[static_cast<size_t>(i)]->transform();
        const Vector3 s = game->camera->WorldToScreenPoint(bar->position() + Vector3(0.0f, 0.03f, 0.0f));
        return Vector2(s.x, s.y);
    }
    using ActivityRoadTest::Tap;
    void TapBar(int i) { Tap(BarOnScreen(i)); }
    size_t Attempts() const { return host->attempts.size(); }
    // Answers the round on screen right and waits for the next one (or the finish).
    void AnswerRight() {
        UntilBars();
        const int round = game->seqi;
        TapBar(game->currentNote);
        ASSERT_TRUE(
            StepUntil([&] { return ActivityManager::activityFinished || !game || game->seqi > round; }, 64 * 30))
            << "the right bar was not taken";
    }

    Ref<K5_LML_XMN> game;
};

}  // namespace xylotest
