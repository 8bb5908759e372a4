#pragma once
// A tracing game on its real scene, opened through the Loader's bundle road as a portal does,
// and traced as a person does: a finger pressed at a stroke's start, moved along it and lifted
// at its end, through the input simulator over the widget's own rectangle.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "games/letters/common/TracingLetterGame.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "widgets/tracing/TracingStates.h"

namespace letterstest {

using namespace engine;
using namespace vandoria;

class TracingTest : public activitysupport::ActivityRoadTest {
protected:
    TracingTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(7);
        // As the application wires it: a locator in bundle mode asks the bundle manager.
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);  // the companion banner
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

    // Opens the game `G` through the Loader; the demonstration sweeps fast and the widget's
    // reactions are short, so a round takes the time its test needs.
    template <class G>
    G* Open(const std::string& code) {
        G* game = OpenGame<G>(code);
        if (!game) return nullptr;
        tracing = Ref<TracingLetterGame>(game);
        Speed();
        return game;
    }
    void Speed() {
        if (!tracing || !tracing->dynamic) return;
        tracing->dynamic->animationVel = 40.0f;
        tracing->dynamic->reactionDuration = 0.25f;
    }

    DynamicTracing* Widget() const { return tracing ? tracing->dynamic.get() : nullptr; }
    template <class S>
    bool In() const {
        return Widget() && dynamic_cast<S*>(Widget()->stateMachine.state.get()) != nullptr;
    }
    // Waits until the widget takes strokes (the demonstration over, a reaction ended).
    void UntilDrawing() {
        ASSERT_TRUE(TickUntil([&] { return In<DrawingState>(); })) << "the widget never took strokes";
    }

    // A normalised point of the widget in screen pixels.
    Vector2 ScreenOf(Vector2 c) const {
        DynamicTracing* w = Widget();
        w->ComputeScreenRect();
        return {w->screenRec.x + c.x * w->screenRec.width, w->screenRec.y + c.y * w->screenRec.height};
    }
    // A finger along `path` (normalised points): pressed at the first, a frame per point,
    // lifted at the last.
    void Trace(const std::vector<Vector2>& path) {
        InputSimulator::PressFinger(0, ScreenOf(path.front()));
        Tick();
        for (size_t i = 1; i < path.size(); ++i) {
            InputSimulator::MoveFinger(0, ScreenOf(path[i]));
            Tick();
        }
        InputSimulator::ReleaseFinger(0, ScreenOf(path.back()));
        Tick();
    }
    // Traces stroke `i` of the round's pattern as drawn; a dot is touched with a small wiggle
    // (the widget passes a dot once a move covers it).
    void TraceStroke(size_t i) {
        std::vector<Vector2> path = Widget()->pattern[i];
        if (path.front() == path.back() &&
            std::all_of(path.begin(), path.end(), [&](Vector2 p) { return p == path[0]; }))
            path = {path[0], path[0] + Vector2(0.01f, 0.0f)};
        Trace(path);
    }
    // Every stroke of the round in order, each after the last one's reaction.
    void TraceAll() {
        UntilDrawing();
        const size_t n = Widget()->pattern.size();
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) UntilDrawing();
            TraceStroke(i);
        }
    }
    // A stroke across the figure, far from where the current one starts.
    void TraceWrong() {
        UntilDrawing();
        const Vector2 start = Widget()->pattern[0][0];
        const Vector2 far(start.x < 0.5f ? 0.95f : 0.05f, start.y < 0.5f ? 0.95f : 0.05f);
        Trace({far, Vector2(0.5f, 0.5f)});
    }
    // Waits for the Next button, taps it.
    void TapNext() {
        ASSERT_TRUE(TickUntil([&] { return tracing->canvasGroupButtonNext->interactable; }, 64 * 20))
            << "no Next button; round " << tracing->currentOption << ", strokes " << Widget()->pattern.size();
        Tap(tracing->canvasGroupButtonNext->GetComponent<Button>());
    }
    // Plays the round on screen through to its Next button.
    void WinRound() {
        TraceAll();
        TapNext();
    }
    // The attempts of the activity so far.
    std::vector<ZukaConceptAttempt> Attempts() const { return host->attempts; }
    Button* ExitButton() const {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name == "ButtonExit") return b;
        return nullptr;
    }

    Ref<TracingLetterGame> tracing;
};

}  // namespace letterstest
