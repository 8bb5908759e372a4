#pragma once
// The step sequencer on its real scene, opened through the Loader's bundle road like its
// portal does, played by finger drags from the panel and on the board.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/music/K5_GME_CMP/CMP_PatternInstrument.h"
#include "games/music/K5_GME_CMP/K5_GME_CMP.h"
#include "games/music/K5_GME_CMP/K5_GME_CMPScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace sequencertest {

using namespace engine;
using namespace vandoria;

class SequencerTest : public activitysupport::ActivityRoadTest {
protected:
    SequencerTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K5_GME_CMP::CODE, K5_GME_CMPScene::Build);
        Random::InitState(3);
        VFS::bundleSource = BundleAsset;
    }

    void Open() {
        game = OpenGame<K5_GME_CMP>(K5_GME_CMP::CODE);
        ASSERT_TRUE(game);
    }
    // Waits until the instructions are over.
    void UntilComposing() {
        ASSERT_TRUE(StepUntil([&] { return game && !game->instructionsMode; }, 64 * 15)) << "still instructing";
    }
    static Vector2 OnScreen(Transform* t) { return Vector2(t->position().x, t->position().y); }
    GameObject* PanelButton(const std::string& instrument) const {
        Transform* t = game->containerInstruments->Find(std::string("icons_compositor_atlas_") + instrument);
        return t ? t->gameObject() : nullptr;
    }
    Transform* Place(int step, int row) const { return game->circles[step][row]->transform(); }
    CMP_PatternInstrument* Icon(int step, int row) const { return game->patternInstruments[step][row].get(); }
    size_t PlacedIcons() const {
        return game->containerChildNotes->GetComponentsInChildren<CMP_PatternInstrument>().size();
    }

    // A finger drag that rests on the end point for a few frames (the contacts come at the
    // physics steps) before it lifts.
    void DragAndRest(Vector2 from, Vector2 to, int steps = 8) {
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
        Frames(4);
        InputSimulator::ReleaseFinger(0);
        Frames(3);
    }
    void DragInstrument(const std::string& instrument, Vector2 to) {
        GameObject* button = PanelButton(instrument);
        ASSERT_TRUE(button) << instrument;
        DragAndRest(OnScreen(button->transform()), to);
    }
    void DragInstrumentTo(const std::string& instrument, int step, int row) {
        DragInstrument(instrument, OnScreen(Place(step, row)));
    }
    void MoveIcon(int step, int row, Vector2 to) {
        CMP_PatternInstrument* icon = Icon(step, row);
        ASSERT_TRUE(icon) << step << ":" << row;
        DragAndRest(OnScreen(icon->transform()), to);
    }

    Ref<K5_GME_CMP> game;
};

}  // namespace sequencertest
