#pragma once
// The melody game on its real scene, opened through the Loader's bundle road like a portal
// does, and played by touching its list, its buttons and its bars.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_LML_RMN/K5_LML_RMN.h"
#include "games/music/K5_LML_RMN/K5_LML_RMNScene.h"
#include "games/music/K5_LML_RMN/UIMelodyOption.h"
#include "support/activity/ActivityRoadFixture.h"

namespace melodytest {

using namespace engine;
using namespace vandoria;

class MelodyTest : public activitysupport::ActivityRoadTest {
protected:
    MelodyTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register("K5_LML_RMN1", K5_LML_RMNScene::Build1);
        SceneRegistry::Register("K5_LML_RMN2", K5_LML_RMNScene::Build2);
        Random::InitState(3);
        VFS::bundleSource = BundleAsset;
    }

    void Open(const std::string& code = "K5_LML_RMN1") {
        game = OpenGame<K5_LML_RMN>(code);
        ASSERT_TRUE(game);
    }
    // The list's options in order.
    std::vector<UIMelodyOption*> Options() const {
        std::vector<UIMelodyOption*> out;
        for (auto* o : game->content->GetComponentsInChildren<UIMelodyOption>()) out.push_back(o);
        return out;
    }
    using ActivityRoadTest::Tap;
    void TapOption(size_t i) {
        ASSERT_TRUE(StepUntil([&] { return game->canvasGroupList->blocksRaycasts; }, 64 * 30)) << "no list";
        const auto options = Options();
        ASSERT_LT(i, options.size());
        Tap(options[i]->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    // Chooses option `i`, waits through the sample and taps the begin button; returns once
    // the child's play runs.
    void ChooseAndBegin(size_t i) {
        TapOption(i);
        ASSERT_TRUE(StepUntil([&] { return game->buttonBeginManual->activeSelf(); }, 64 * 60)) << "no begin button";
        Tap(game->buttonBeginManual->GetComponent<Button>());
        ASSERT_TRUE(StepUntil([&] { return game->playingTrack && !game->playSample; }, 64 * 10)) << "no play";
    }
    Vector2 BarOnScreen(int i) const {
        Transform* bar = game->keys[static_cast<size_t>(i)]->transform();
        const Vector3 s = game->camera->WorldToScreenPoint(bar->position());
        return Vector2(s.x, s.y);
    }
    void TapBar(int i) { Tap(BarOnScreen(i)); }
    bool Switched(int circle, const char* name) const {
        auto* animator = game->circles[static_cast<size_t>(circle)]->GetComponent<Animator>();
        return animator && animator->GetBool(name);
    }

    Ref<K5_LML_RMN> game;
};

}  // namespace melodytest
