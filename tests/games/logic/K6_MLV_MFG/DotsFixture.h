#pragma once
// The dot-to-dot opened from its portal through the Loader's bundle road, on a 1280 x 800
// screen, and finger drags from sphere to sphere through the input simulator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFG.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFGScene.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"

namespace dotstest {

using namespace engine;
using namespace vandoria;

class DotsTest : public activitysupport::ActivityRoadTest {
protected:
    DotsTest() {
        Screen::SetResolution(1280, 800);
        // The platform turns to the one asked as the game's scene is made (the Loader's
        // bundle road before it stays the desktop's).
        SceneRegistry::Register(K6_MLV_MFG::CODE, [](Scene s) {
            Application::SetPlatform(scenePlatform);
            K6_MLV_MFGScene::Build(s);
        });
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }
    ~DotsTest() override { Application::SetPlatform(platform_); }

    // Opens the game on this platform and waits for its first figure.
    bool Open(RuntimePlatform p = RuntimePlatform::LinuxPlayer) {
        scenePlatform = p;
        game = OpenGame<K6_MLV_MFG>(K6_MLV_MFG::CODE);
        return game && StepUntil([&] { return game && !game->loading && game->current(); }, 64 * 10);
    }
    // Sphere `num` of the figure on screen, where the finger touches it.
    Vector2 At(int num) {
        MFG_NumberSphere* s = game->mfgList.at(static_cast<size_t>(num - 1)).get();
        const Vector3 p = Camera::main()->WorldToScreenPoint(s->transform()->position());
        return Vector2(p.x, p.y);
    }
    // The finger down on the first sphere, on to each next one, then lifted.
    void Stroke(const std::vector<int>& nums) {
        InputSimulator::PressFinger(0, At(nums[0]));
        Step();
        for (size_t i = 1; i < nums.size(); ++i) {
            InputSimulator::MoveFinger(0, At(nums[i]));
            Frames(3);
        }
        InputSimulator::ReleaseFinger(0);
        Frames(2);
    }
    // Joins every link from sphere `first` to the last, one stroke each, past break points.
    void JoinFrom(int first) {
        MFG_Shape* shape = game->current();
        const int dots = shape->dotCount();
        for (int k = first; k < dots && game && !game->loading; ++k) {
            if (game->mfgList[static_cast<size_t>(k - 1)]->joined) continue;  // a stroke ended here
            Stroke({k, k + 1});
        }
    }
    // Waits for the Next button after a finished figure and taps it.
    void Next() {
        ASSERT_TRUE(StepUntil([&] { return game && game->nextButton->activeInHierarchy(); }, 64 * 10))
            << "no Next button at figure " << game->level;
        Tap(game->nextButton->GetComponent<Button>());
    }
    size_t Attempts() const { return host->attempts.size(); }

    Ref<K6_MLV_MFG> game;
    static inline RuntimePlatform scenePlatform = RuntimePlatform::LinuxPlayer;

private:
    RuntimePlatform platform_ = Application::platform();
};

}  // namespace dotstest
