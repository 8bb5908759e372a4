/*
 * Drives the tracing widget with simulated finger input and checks its states, callbacks and ink
 * after counted frames. The fixture's callbacks append to one list, so a test can compare both
 * which calls came and in what order. A test takes a new pattern past its demonstration, plays a
 * press-move-release gesture and then waits out the reaction. That wait matters: the right and
 * wrong callbacks come after a reaction, while the finish callback comes as it begins. Two pixel
 * counters tell the ink being drawn from the ink already accepted.
 */
#include "widgets/tracing/DynamicTracing.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"
#include "widgets/tracing/TracingStates.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;

// A straight stroke of `n` points.
Stroke Line(Vector2 a, Vector2 b, int n = 11) {
    // Dividing by n - 1 puts both ends in the stroke, so n must be at least 2. With the default
    // 11, a stroke from x 0.2 to 0.8 advances by 0.06 a point.
    Stroke s;
    for (int i = 0; i < n; ++i) s.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n - 1)));
    return s;
}

// Down, across and back up to just beside its start.
Stroke Loop() {
    // Three lines of 11 points make 33, with each corner present twice. The end (0.25, 0.5) lies
    // only 0.05 from the start (0.2, 0.5).
    Stroke s = Line({0.2f, 0.5f}, {0.3f, 0.2f});
    for (const auto& p : Line({0.3f, 0.2f}, {0.6f, 0.2f})) s.push_back(p);
    for (const auto& p : Line({0.6f, 0.2f}, {0.25f, 0.5f})) s.push_back(p);
    return s;
}

// Each stroke is 0.6 long, and the demonstration test derives its frame counts from that length.
const StrokePattern TWO_LINES = {Line({0.2f, 0.5f}, {0.8f, 0.5f}), Line({0.5f, 0.2f}, {0.5f, 0.8f})};

// The widget on a 400 x 300 rectangle in the middle of an 800 x 600 screen.
class DynamicTracingTest : public uitest::UITest {
protected:
    DynamicTracingTest() {
        auto* canvas = uitest::MakeCanvas();
        tracing = DynamicTracing::Create(canvas->transform(), Vector2(400, 300));
        tracing->reactionDuration = 0.25f;
        tracing->onStrokeRightCallback = [this] { calls.push_back("right"); };
        tracing->onStrokeWrongCallback = [this] { calls.push_back("wrong"); };
        tracing->onPathFinishCallback = [this] { calls.push_back("finish"); };
        // The first frame starts the widget, so every test finds its rectangle and textures ready.
        Frames(1);
    }

    // A normalised point on the squared 300 x 300 drawing rectangle, in screen pixels.
    static Vector2 Screen(Vector2 c) { return {250.0f + c.x * 300.0f, 150.0f + c.y * 300.0f}; }

    // Gives null both when another state is running and when there is none, so it doubles as a
    // test of the current state.
    template <class T>
    T* Current() const {
        return dynamic_cast<T*>(tracing->stateMachine.state.get());
    }

    // Starts `pattern` and lets a fast demonstration run out.
    void StartAndSkipDemo(const StrokePattern& pattern) {
        // At 1/64 s a frame this covers about 15.6 normalised units in one frame, more than the
        // strokes used here need. The speed goes back to 1 once the drawing state is reached.
        tracing->animationVel = 1000.0f;
        ASSERT_TRUE(tracing->StartDrawing(pattern, std::make_shared<engine::Texture2D>(4, 4)));
        Frames(1);
        ASSERT_TRUE(Current<DrawingState>());
        tracing->animationVel = 1.0f;
    }

    // Press, moves through `path`, release at the last point (all normalised).
    void Trace(const std::vector<Vector2>& path) {
        // Every position gets a frame of its own, so the widget sees each one. The path must hold
        // at least one point, and a path of one point gives a press and a release without a move.
        InputSimulator::PressFinger(0, Screen(path.front()));
        Frames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            InputSimulator::MoveFinger(0, Screen(path[i]));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, Screen(path.back()));
        Frames(1);
    }

    // 20 frames of 1/64 s are about 0.31 s, against the 0.25 s set in the constructor.
    void React() { Frames(20); }  // longer than a reaction

    int OverInk() const {
        // A pixel counts as ink as soon as its alpha is above zero, whatever its colour.
        int n = 0;
        for (const auto& p : tracing->drawingCanvas.pixels) n += p.a > 0;
        return n;
    }
    int UnderInk() const {
        int n = 0;
        for (const auto& p : tracing->pixelsUnder) n += p.a > 0;
        return n;
    }

    DynamicTracing* tracing = nullptr;
    std::vector<std::string> calls;
};

// 400 x 300 becomes 300 x 300 about the same centre, so the left edge is at 400 - 150 = 250.
TEST_F(DynamicTracingTest, TheDrawingRectangleIsSquaredToItsSmallerSide) {
    EXPECT_TRUE(tracing->started);
    EXPECT_EQ(tracing->canvasWidth, 300);
    EXPECT_EQ(tracing->canvasHeight, 300);
    EXPECT_FLOAT_EQ(tracing->screenRec.width, 300.0f);
    EXPECT_FLOAT_EQ(tracing->screenRec.x, 250.0f);
    EXPECT_EQ(tracing->textureOver->width(), 300);
    EXPECT_EQ(tracing->imageOver->texture, tracing->textureOver);
    EXPECT_EQ(tracing->imageUnder->texture, tracing->textureUnder);
    // A round trip through pixel (325, 375). The two coordinates differ and neither is 0.5, so
    // swapped axes or a flipped y would show.
    const Vector2 c = tracing->Screen2Canvas(Screen({0.25f, 0.75f}));
    EXPECT_NEAR(c.x, 0.25f, 1e-5f);
    EXPECT_NEAR(c.y, 0.75f, 1e-5f);
}

TEST_F(DynamicTracingTest, TheDemonstrationSweepsEachStrokeOnceThenTracingBegins) {
    ASSERT_TRUE(tracing->StartDrawing(TWO_LINES, std::make_shared<engine::Texture2D>(4, 4)));
    Frames(1);
    auto* demo = Current<ExampleState>();
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->segmentIndex, 1) << "the first segment has length 0 to start with: passed at once";
    EXPECT_TRUE(tracing->exampleHand->gameObject()->activeSelf());
    EXPECT_GT(OverInk(), 0);
    // 0.6 + 0.6 normalised units at 1 unit per second.
    Frames(70);
    // 71 frames are about 1.11 s, which is about 0.51 into the second stroke. Ten more reach about
    // 1.27 s, past the total of 1.2 s.
    ASSERT_TRUE(Current<ExampleState>());
    EXPECT_EQ(Current<ExampleState>()->strokeIndex, 1);
    Frames(10);
    ASSERT_TRUE(Current<DrawingState>()) << "both strokes drawn once, in about 1.2 s";
    EXPECT_FALSE(tracing->exampleHand->gameObject()->activeSelf());
    EXPECT_EQ(OverInk(), 0) << "the demonstration's ink is cleared";
    EXPECT_TRUE(tracing->drawIndicator->gameObject()->activeSelf());
    EXPECT_NEAR(tracing->drawIndicator->position().x, Screen({0.2f, 0.5f}).x, 1e-3f);
}

TEST_F(DynamicTracingTest, RightStrokesCallBackAndTheLastOneFinishes) {
    StartAndSkipDemo(TWO_LINES);
    // The third point is 0.02 off the line: a small deviation is still a right stroke.
    Trace({{0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0.52f}, {0.8f, 0.5f}});
    ASSERT_TRUE(Current<StrokeFinishedState>());
    EXPECT_EQ(tracing->imageOver->color, tracing->colorRight);
    ASSERT_TRUE(tracing->audioRight->clip) << "the right tone is shipped";
    EXPECT_TRUE(tracing->audioRight->isPlaying());
    EXPECT_TRUE(calls.empty()) << "the right-stroke callback follows the reaction";
    React();
    EXPECT_EQ(calls, (std::vector<std::string>{"right"}));
    EXPECT_GT(UnderInk(), 0) << "accepted ink moves under";
    EXPECT_EQ(OverInk(), 0);
    EXPECT_NEAR(tracing->drawIndicator->position().y, Screen({0.5f, 0.2f}).y, 1e-3f) << "at the second stroke";

    Trace({{0.5f, 0.2f}, {0.5f, 0.8f}});  // one movement covering the whole stroke
    ASSERT_TRUE(Current<PatternFinishedState>());
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "finish"})) << "called as the reaction begins";
    React();
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "finish"})) << "no right-stroke call for the last";
    // The last stroke leads to no further drawing state: after its reaction the machine is empty
    // until another StartDrawing.
    EXPECT_FALSE(tracing->stateMachine.state);
}

TEST_F(DynamicTracingTest, WrongTracesAndAnEarlyRelease) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        bool wrong;
        // With 41 points the neighbours are 0.015 apart instead of 0.06.
        Stroke stroke = Line({0.2f, 0.5f}, {0.8f, 0.5f}, 41);
    } cases[] = {
        {"far press", {{0.6f, 0.9f}, {0.7f, 0.9f}}, true},
        {"stray move", {{0.2f, 0.5f}, {0.3f, 0.5f}, {0.4f, 0.8f}}, true},
        {"far release", {{0.2f, 0.5f}, {0.5f, 0.5f}, {0.6f, 0.5f}, {0.6f, 0.56f}, {0.6f, 0.64f}}, true},
        // A stroke that ends near its start: a press and release there is no error.
        {"early release near the end", {{0.2f, 0.5f}, {0.2f, 0.5f}}, false, Loop()},
    };
    for (const auto& c : cases) {
        // The cases share one widget, so the calls of the case before must go first.
        calls.clear();
        StartAndSkipDemo({c.stroke});
        // Against this limit, the far press is 0.4 off the stroke and the stray move ends 0.3 off.
        // In the far release (0.6, 0.56) is 0.06 off and (0.6, 0.64) is 0.14 off. The loop's end
        // is 0.05 from the press, so being near the last point must not count as finishing.
        tracing->maxError = 0.1f;
        Trace(c.path);
        if (c.wrong) {
            ASSERT_TRUE(Current<WrongTraceState>()) << c.what;
            EXPECT_EQ(tracing->imageOver->color, tracing->colorWrong) << c.what;
            React();
            EXPECT_EQ(calls, (std::vector<std::string>{"wrong"})) << c.what;
            EXPECT_EQ(OverInk(), 0) << c.what << ": the failed ink is wiped";
        } else {
            React();
            EXPECT_TRUE(calls.empty()) << c.what;
            EXPECT_GT(OverInk(), 0) << c.what << ": the ink drawn so far stays";
        }
        // Both outcomes meet here: after a wrong trace, once its reaction is over, and after a
        // harmless early release, the first stroke waits for a new press.
        auto* drawing = Current<DrawingState>();
        ASSERT_TRUE(drawing) << c.what;
        EXPECT_EQ(drawing->strokeIndex, 0) << c.what << ": the same stroke again";
        EXPECT_FALSE(drawing->drawing) << c.what;
    }
}

TEST_F(DynamicTracingTest, ADotIsFinishedByTheFirstMoveAfterANearPress) {
    auto text = engine::Resources::LoadText("Patterns/Letters/i_lower");
    ASSERT_TRUE(text);
    auto pattern = BezierPath::LoadCurve(text->text, 10);
    ASSERT_TRUE(pattern);
    StartAndSkipDemo(*pattern);
    Trace({{0.5f, 0.55f}, {0.5f, 0.1f}});
    React();
    ASSERT_EQ(calls, (std::vector<std::string>{"right"}));
    // The dot: 11 points at one place; a press beside it and a small move.
    Trace({{0.52f, 0.78f}, {0.5f, 0.79f}});
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "finish"}));

    // Start and end coincide here, so no length is left to trace. As the pattern's only stroke it
    // gives "finish" without a "right" before it.
    StartAndSkipDemo({{Vector2(0.5f, 0.5f)}});  // a one-point stroke
    calls.clear();
    Trace({{0.55f, 0.5f}, {0.56f, 0.5f}});
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
}

TEST_F(DynamicTracingTest, ReactionsOfZeroEndOnTheNextFrameAndTheIndicatorCanBeOff) {
    tracing->reactionDuration = 0.0f;
    StartAndSkipDemo(TWO_LINES);
    EXPECT_TRUE(tracing->drawIndicator->gameObject()->activeSelf());
    tracing->SetShowDrawIndicator(false);
    EXPECT_FALSE(tracing->drawIndicator->gameObject()->activeSelf()) << "hidden at once";
    // The gesture is written out instead of using Trace, because the state has to be looked at
    // between the move and the release. Even a reaction of zero length is entered and lasts until
    // the following frame.
    InputSimulator::PressFinger(0, Screen({0.2f, 0.5f}));
    Frames(1);
    InputSimulator::MoveFinger(0, Screen({0.8f, 0.5f}));
    Frames(1);
    ASSERT_TRUE(Current<StrokeFinishedState>());
    Frames(1);
    EXPECT_TRUE(Current<DrawingState>());
    EXPECT_EQ(calls, (std::vector<std::string>{"right"}));
    EXPECT_FALSE(tracing->drawIndicator->gameObject()->activeSelf()) << "never shown while off";
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

TEST_F(DynamicTracingTest, PatternsWithoutPointsAreRefused) {
    // The second pattern has a good stroke before the empty one, so looking at the first stroke
    // alone would not be enough to refuse it.
    for (const StrokePattern& bad : {StrokePattern{}, StrokePattern{Line({0, 0}, {1, 1}), Stroke{}}}) {
        // A new capture for each pattern, so each must log its own refusal.
        engine::Debug::Capture log;
        EXPECT_FALSE(tracing->StartDrawing(bad, nullptr));
        EXPECT_TRUE(log.Contains("tracing refused a pattern without points"));
        EXPECT_FALSE(tracing->stateMachine.state);
    }
}

// A new pattern while the old one is being traced: the old drawing state is dropped
// without a callback, so its stroke index never reads past the new pattern.
TEST_F(DynamicTracingTest, ANewPatternDropsTheOldDrawingStateQuietly) {
    StartAndSkipDemo(TWO_LINES);
    Trace({{0.2f, 0.5f}, {0.8f, 0.5f}});
    React();
    ASSERT_EQ(Current<DrawingState>()->strokeIndex, 1);
    calls.clear();
    Trace({{0.5f, 0.2f}, {0.5f, 0.3f}});  // half-way, released early: still drawing stroke 1
    StartAndSkipDemo({Line({0.2f, 0.5f}, {0.8f, 0.5f})});
    EXPECT_TRUE(tracing->stateMachine.stateStack.empty());
    EXPECT_TRUE(calls.empty());
    // The new pattern is traced to its end because a leftover state could otherwise stay unnoticed
    // beneath the new one.
    Trace({{0.2f, 0.5f}, {0.8f, 0.5f}});
    React();
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
    EXPECT_FALSE(tracing->stateMachine.state) << "nothing of the old pattern resumes";
}

}  // namespace
}  // namespace vandoria
