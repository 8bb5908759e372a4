#pragma once
// The DJ game on its real scene, opened through the Loader's bundle road like a portal does,
// and played by dragging its record buttons onto the mixer with a finger.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_LML_DJG/K5_LML_DJG.h"
#include "games/music/K5_LML_DJG/K5_LML_DJGScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace djtest {

using namespace engine;
using namespace vandoria;

class DjTest : public activitysupport::ActivityRoadTest {
protected:
    DjTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register("K5_LML_DJG1", K5_LML_DJGScene::Build1);
        SceneRegistry::Register("K5_LML_DJG2", K5_LML_DJGScene::Build2);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }

    void Open(const std::string& code) {
        game = OpenGame<K5_LML_DJG>(code);
        ASSERT_TRUE(game);
    }
    // Waits until the round's buttons are all out and take drops, in frames of 1/16 s (the
    // party, the question, the music and the buttons: nothing is looked at meanwhile).
    void UntilAnswering() {
        bool out = false;
        for (int i = 0; i < 16 * 90 && !out; ++i) {
            out = !game || game->answering();
            if (out) break;
            WebRequest::Poll(10);
            player->Tick(1.0f / 16.0f);
        }
        ASSERT_TRUE(out || !game || game->answering()) << "no buttons to drag";
        ASSERT_TRUE(game);
    }
    std::vector<DragDiscToDJMixer*> Buttons() const {
        std::vector<DragDiscToDJMixer*> out;
        for (auto& b : game->allButtonsOptionsDragScr)
            if (b) out.push_back(b.get());
        return out;
    }
    DragDiscToDJMixer* FirstButton(bool right) const {
        for (auto* b : Buttons())
            if (static_cast<bool>(b->onCorrectAnswer) == right) return b;
        return nullptr;
    }
    static Vector2 Centre(const RectTransform* rt) { return rt->GetScreenRect().center(); }
    Vector2 Mixer() const { return Centre(Buttons().front()->MixerTableUISpace.get()); }
    // A finger drags the button's disc to `to` and lets go.
    void DragDisc(DragDiscToDJMixer* button, Vector2 to) {
        ASSERT_TRUE(button);
        Drag(Centre(button->GetComponent<RectTransform>()), to, 12);
        Step();
    }
    size_t Attempts() const { return host->attempts.size(); }

    Ref<K5_LML_DJG> game;
};

}  // namespace djtest
