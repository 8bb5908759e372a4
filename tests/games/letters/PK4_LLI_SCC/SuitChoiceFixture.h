#pragma once
// The suit choice game on its real scene, opened as its portal does (the code stored, the
// Loader's bundle road, the game's scene), and played as a person does: the round option
// buttons pressed by a finger through the input simulator once they stand in their row.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleAssets.h"
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCC.h"
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCCScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"

namespace suitchoicetest {

using namespace engine;
using namespace vandoria;

class SuitChoiceTest : public activitysupport::ActivityRoadTest {
protected:
    SuitChoiceTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(5);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);  // the companion banner
    }

    // The game from its portal through the Loader, `change` applied on its scene before it
    // starts.
    void Open(std::function<void(PK4_LLI_SCC&)> change = {}) {
        SceneRegistry::Register(PK4_LLI_SCC::CODE, [change](engine::Scene s) {
            PK4_LLI_SCCScene::Build(s);
            if (change) change(*FindObjectOfType<PK4_LLI_SCC>());
        });
        game = Ref<PK4_LLI_SCC>(OpenGame<PK4_LLI_SCC>(PK4_LLI_SCC::CODE));
        ASSERT_TRUE(game);
    }

    // One frame without waiting on the network.
    void Tick() { player->Tick(1.0f / 64.0f); }
    bool TickUntil(const std::function<bool()>& done, float seconds = 30.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) Tick();
    }

    std::vector<NuvixUIButton*> Buttons() const {
        std::vector<NuvixUIButton*> row;
        if (game && game->nuvixMultipleCircleButtons)
            for (const auto& b : game->nuvixMultipleCircleButtons->childrenButtons)
                if (b) row.push_back(b.get());
        return row;
    }
    // Waits until the round's buttons all stand full size in their row.
    void UntilButtons() {
        ASSERT_TRUE(TickUntil([&] {
            const auto row = Buttons();
            if (row.empty() || !game->UIOptions->activeInHierarchy() || game->answered) return false;
            for (NuvixUIButton* b : row)
                if (!b->gameObject()->activeInHierarchy() || b->transform()->localScale.x < 0.99f) return false;
            return true;
        })) << "no buttons to press; round "
            << game->indexOpt << " of level " << game->level + 1;
    }
    NuvixUIButton* Right() const {
        for (NuvixUIButton* b : Buttons())
            if (b->buttonOption == game->currentOption) return b;
        return nullptr;
    }
    std::vector<NuvixUIButton*> Wrong() const {
        std::vector<NuvixUIButton*> out;
        for (NuvixUIButton* b : Buttons())
            if (b->buttonOption != game->currentOption) out.push_back(b);
        return out;
    }
    void Press(NuvixUIButton* b) {
        ASSERT_TRUE(b) << "no such button";
        Tap(b->GetButton());
    }
    // The id of the round's right answer ("umbrella" ...).
    std::string Asked() const { return PK4_LLI_SCC::Entry(game->currentOption)->id; }
    // Waits for the Next button, taps it.
    void TapNext() {
        ASSERT_TRUE(TickUntil([&] { return game->canvasGroupButtonNext->interactable; }, 20.0f))
            << "no Next button; round " << game->indexOpt;
        Tap(game->buttonNext.get());
    }
    // Plays a round right: the right press once the buttons stand, and, at a level's end,
    // Next.
    void WinRound() {
        UntilButtons();
        Press(Right());
        const bool last = game->indexOpt == static_cast<int>(game->options[static_cast<size_t>(game->level)].size());
        if (last) TapNext();
    }
    // The place of a level whose right answer is `option` (active or not).
    EnvironmentCorrectSuit* Context(int level, ButtonOptions option) const {
        for (const auto& c : game->environmentsLevels[static_cast<size_t>(level)].environmentCorrectSuits)
            if (c && c->correctButtonOption == option) return c.get();
        return nullptr;
    }
    std::vector<ZukaConceptAttempt> Attempts() const { return host->attempts; }
    Button* ExitButton() const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "ButtonExit") return b;
        return nullptr;
    }

    Ref<PK4_LLI_SCC> game;
};

}  // namespace suitchoicetest
