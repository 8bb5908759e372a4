#pragma once
// The vowel-peeling game on its real scene, opened through the Loader's bundle road as its
// portal does, and scratched as a person does: a finger rubbed along the vowel row by row,
// one stroke per stretch of the letter, through the input simulator over the widget.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/common/VowelPeelingGame.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"

namespace letterstest {

using namespace engine;
using namespace vandoria;

class PeelingTest : public activitysupport::ActivityRoadTest {
protected:
    PeelingTest() {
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

    // The game `G` from its portal through the Loader, on the scene `build` makes.
    template <class G>
    G* Open(const std::string& code, void (*build)(Scene)) {
        SceneRegistry::Register(code, build);
        G* g = OpenGame<G>(code);
        game = Ref<VowelPeelingGame>(g);
        if (g && g->dynamic) g->dynamic->hidder->duration = 0.3f;  // the peeled vowel goes quickly
        return g;
    }

    DynamicScrapping* Widget() const { return game ? game->dynamic.get() : nullptr; }
    bool Scratching() const {
        return Widget() &&
               dynamic_cast<DynamicScrapping::DrawingState*>(Widget()->stateMachine.state.get()) != nullptr;
    }
    void UntilScratching() {
        ASSERT_TRUE(TickUntil([&] { return Scratching(); })) << "the vowel never took strokes";
    }
    // A normalised point of the widget in screen pixels.
    Vector2 ScreenOf(Vector2 c) const {
        DynamicScrapping* w = Widget();
        w->area.ComputeScreenRect();
        const Rect r = w->area.screenRec;
        return {r.x + c.x * r.width, r.y + c.y * r.height};
    }
    // Whether the vowel's picture is opaque at a normalised point.
    bool Opaque(Vector2 c) const {
        const auto& t = Widget()->imageTemplate->texture;
        return t && t->GetPixelBilinear(c.x, c.y).a > 0.05f;
    }
    // A finger along `path` (normalised points): pressed at the first, a frame per point,
    // lifted at the last.
    void Stroke(const std::vector<Vector2>& path) {
        InputSimulator::PressFinger(0, ScreenOf(path.front()));
        Tick();
        for (size_t i = 1; i < path.size(); ++i) {
            InputSimulator::MoveFinger(0, ScreenOf(path[i]));
            Tick();
        }
        InputSimulator::ReleaseFinger(0, ScreenOf(path.back()));
        Tick();
    }
    // Rubs the rows of the vowel from the top down to `share` of its height (1: all of it), a
    // stroke along each stretch of the letter on a row; stops once the vowel is peeled.
    void Scratch(float share = 1.0f) {
        UntilScratching();
        const float step = 0.01f, row = 0.08f, reach = 0.08f;
        for (float v = 0.99f; v >= 1.0f - share && Scratching(); v -= row) {
            float u = 0.0f;
            while (u < 1.0f && Scratching()) {
                while (u < 1.0f && !Opaque({u, v})) u += step;
                if (u >= 1.0f) break;
                const float from = u;
                while (u < 1.0f && Opaque({u, v})) u += step;
                std::vector<Vector2> path{{from, v}};
                for (float x = from + reach; x < u - step; x += reach) path.push_back({x, v});
                path.push_back({u - step, v});
                Stroke(path);
            }
        }
    }
    // A stroke from the vowel out beside the widget, back in and out on the other side: two
    // errors (the pen reaches past the letter's edge inside the widget).
    void ScratchOutTwice() {
        UntilScratching();
        Vector2 in{0.5f, 0.5f};
        for (float v = 0.3f; v < 0.8f && !Opaque(in); v += 0.02f) in = {0.5f, v};
        for (float u = 0.2f; u < 0.8f && !Opaque(in); u += 0.02f) in = {u, in.y};
        ASSERT_TRUE(Opaque(in)) << "no letter to start on";
        Stroke({in, {-0.3f, 0.5f}, {-0.32f, 0.52f}, in, {1.3f, 0.5f}, {1.32f, 0.52f}});
    }
    void TapNext() {
        ASSERT_TRUE(TickUntil([&] { return game->canvasGroupButtonNext->interactable; }, 64 * 20))
            << "no Next button; vowel " << game->currentOption;
        Tap(game->canvasGroupButtonNext->GetComponent<Button>());
    }
    Button* ExitButton() const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "ButtonExit") return b;
        return nullptr;
    }
    // The index of a background colour, -1 when it is none of them.
    static int ColourIndex(const Color& c) {
        const auto colours = ViewManager::instance->GetBackgroundColors();
        for (size_t i = 0; i < colours.size(); ++i)
            if (colours[i] == c) return static_cast<int>(i);
        return -1;
    }
    // The attempt the back end received.
    nlohmann::json SentAttempt() {
        Seconds(1.0f);
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return nlohmann::json::parse(r.body);
        ADD_FAILURE() << "no attempt sent";
        return {};
    }

    Ref<VowelPeelingGame> game;
};

}  // namespace letterstest
