#pragma once
// A letter-filling game on its real scene, opened as a portal does (the upper-case game through
// the Loader's bundle road, the lower-case one by its scene name), and played as a person does:
// a finger pressed on a material in the tray, moved over the letter and lifted, through the
// input simulator at the screen points the main camera shows them at.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/common/LetterFillingGame.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "widgets/fillletter/DragToFillLetter.h"

namespace letterstest {

using namespace engine;
using namespace vandoria;

class FillingTest : public activitysupport::ActivityRoadTest {
protected:
    FillingTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(7);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);  // the companion banner
    }

    void Language(LANGUAGE lang) {
        dm->debugLanguage = lang;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(lang)));
        DataManager::lang = lang;
        DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    }

    // One frame without waiting on the network.
    void Tick() { player->Tick(1.0f / 64.0f); }
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 64 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) Tick();
    }

    // The game `G` from its portal through the Loader, `change` applied to it on its scene
    // before it starts.
    template <class G, class Scene>
    G* Open(const std::string& code, std::function<void(G&)> change = {}) {
        SceneRegistry::Register(code, [change](engine::Scene s) {
            Scene::Build(s);
            if (change) change(*FindObjectOfType<G>());
        });
        if (FindObjectOfType<G>()) {  // played again: back to the world first
            SceneManager::LoadScene(SceneName(SCENE::World));
            Frames(2);
        }
        G* g = OpenGame<G>(code);
        game = Ref<LetterFillingGame>(g);
        return g;
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // Waits until the round's letter stands ready to fill.
    void UntilLetter() {
        ASSERT_TRUE(TickUntil([&] { return game && game->letterToFill && game->letterToFill->maxPoints > 0; }))
            << "no letter to fill; round " << (game ? game->indexOpt : -1);
    }
    // The material now in tray slot `slot` (a fresh copy after each good drop).
    DragToFillLetter* InSlot(size_t slot) const {
        Transform* s = game->elementsToFillSpaces[slot].get();
        for (Transform* t : s->children())
            if (auto* d = t->gameObject()->GetComponent<DragToFillLetter>(); d && t->gameObject()->activeInHierarchy())
                return d;
        return nullptr;
    }
    // A finger from the material in `slot` to the world point `to`, lifted there.
    void DropFrom(size_t slot, Vector3 to) {
        DragToFillLetter* element = InSlot(slot);
        ASSERT_TRUE(element) << "no material in slot " << slot;
        const Vector2 from = ScreenOf(element->transform()->position());
        const Vector2 end = ScreenOf(to);
        InputSimulator::PressFinger(0, from);
        Tick();
        for (int i = 1; i <= 6; ++i) {
            InputSimulator::MoveFinger(0, from + (end - from) * (i / 6.0f));
            Tick();
        }
        InputSimulator::ReleaseFinger(0, end);
        Tick();
    }
    // A drop on the empty table beside the letter.
    void DropWrong(size_t slot = 0) { DropFrom(slot, Vector3(-7.5f, 2.5f, 0)); }
    // Fills the round's letter, a free point at a time, turning through the materials shown.
    void FillLetter() {
        UntilLetter();
        LetterToFill* letter = game->letterToFill.get();
        const size_t shown = game->indexOpt >= 3 ? 6 : 5;
        for (int n = 0;
             n < 400 && game->letterToFill.get() == letter && letter->filledPoints < letter->minPointsToComplete; ++n) {
            const auto free = letter->GetPointsColliders();
            ASSERT_FALSE(free.empty()) << "no free point left";
            DropFrom(static_cast<size_t>(n) % shown, free.front()->transform()->position());
        }
        ASSERT_GE(letter->filledPoints, letter->minPointsToComplete);
    }
    // Waits for the Next button, taps it.
    void TapNext() {
        ASSERT_TRUE(TickUntil([&] { return game->canvasGroupButtonNext->interactable; }, 64 * 20))
            << "no Next button; round " << game->indexOpt;
        Tap(game->canvasGroupButtonNext->GetComponent<Button>());
    }
    void WinRound() {
        FillLetter();
        TapNext();
    }
    std::vector<ZukaConceptAttempt> Attempts() const { return host->attempts; }
    std::string BannerText() const { return game->banner->textMessage->text; }
    // The banner's text as its two-line layout writes `text` (the banner keeps it).
    std::string AsWritten(const std::string& text) const {
        game->banner->SetDobleLineSize(text);
        return BannerText();
    }
    Button* ExitButton() const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "ButtonExit") return b;
        return nullptr;
    }

    Ref<LetterFillingGame> game;
};

}  // namespace letterstest
