/*
 * Traces strokes on a free-drawing widget with a simulated finger and checks its state machine,
 * its ink and the order of its callbacks. A run goes from the demo to drawing, then through a
 * right or wrong reaction to the next stroke, a replay or the finish. Stroke points are shares of
 * the drawing square, which Screen turns into pixels. A test starts with StartAndSkipDemo, then
 * presses, moves and releases with a frame after each, so the state can be read straight
 * afterwards.
 */
#include "widgets/tracing/DynamicFreeTracing.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"
#include "widgets/tracing/FreeTracingStates.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;

Stroke Line(Vector2 a, Vector2 b, int n = 11) {
    Stroke s;
    for (int i = 0; i < n; ++i) s.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n - 1)));
    return s;
}

// The free widget on a 400 x 300 rectangle (squared to 300 x 300) of an 800 x 600 screen.
class DynamicFreeTracingTest : public uitest::UITest {
protected:
    DynamicFreeTracingTest() {
        auto* canvas = uitest::MakeCanvas();
        tracing = DynamicFreeTracing::Create(canvas->transform(), Vector2(400, 300));
        // A reaction of 0.25 s takes 16 frames at 64 a second, which is why the tests wait 17 or
        // 20 frames to get past it.
        tracing->reactionDuration = 0.25f;
        tracing->onStrokeRightCallback = [this] { calls.push_back("right"); };
        tracing->onStrokeWrongCallback = [this] { calls.push_back("wrong"); };
        tracing->onPathFinishCallback = [this] { calls.push_back("finish"); };
        tracing->onStrokeImmediateWrongCallback = [this] { calls.push_back("wrong now"); };
        tracing->onTracePoint = [this](Vector2 p) { traced.push_back(p); };
        Frames(1);
    }

    // The square is 300 pixels wide and centred on (400, 300), so its lower left corner is (250,
    // 150). The stroke point (0.2, 0.5) becomes (310, 300).
    static Vector2 Screen(Vector2 c) { return {250.0f + c.x * 300.0f, 150.0f + c.y * 300.0f}; }

    template <class T>
    T* Current() const {
        // Gives null when no state is active or the active one has another type. The state machine
        // owns the object, so the pointer must not be kept across a change of state.
        return dynamic_cast<T*>(tracing->stateMachine.state.get());
    }

    void StartAndSkipDemo(const StrokePattern& pattern) {
        // At 1000 units per second one frame covers more than 15 units, so a demo of strokes no
        // longer than the square ends at once. The speed goes back to 1 below, because a later
        // replay is timed with it.
        tracing->animationVel = 1000.0f;
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test would carry on.
        ASSERT_TRUE(tracing->StartDrawing(pattern, std::make_shared<engine::Texture2D>(4, 4)));
        Frames(1);
        ASSERT_TRUE(Current<FreeDrawingState>());
        tracing->animationVel = 1.0f;
    }

    void Press(Vector2 c) {
        InputSimulator::PressFinger(0, Screen(c));
        Frames(1);
    }
    void Move(Vector2 c) {
        InputSimulator::MoveFinger(0, Screen(c));
        Frames(1);
    }
    // A finger moves in small steps, one per frame.
    void MoveAlong(Vector2 from, Vector2 to, int steps) {
        // Starts at 1 because the finger is already at `from`; the last step lands exactly on
        // `to`.
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Release(Vector2 c) {
        InputSimulator::ReleaseFinger(0, Screen(c));
        Frames(1);
    }

    DynamicFreeTracing* tracing = nullptr;
    std::vector<std::string> calls;
    std::vector<Vector2> traced;
};

TEST_F(DynamicFreeTracingTest, TheRecordKeepsEverySecondPositionAndThinsWhenFull) {
    tracing->StartPointRecording();
    ASSERT_EQ(tracing->pointCache.size(), 50u);
    int offered = 0;
    while (tracing->pointCount < 50) tracing->RecordPoint(Vector2(static_cast<float>(offered++), 0));
    // Positions 0, 2, 4 and so on up to 98 are kept. The 50th kept one is therefore the 99th
    // offered, and it fills the cache.
    EXPECT_EQ(offered, 99) << "every second position kept";
    EXPECT_EQ(tracing->pointCache[49].x, 98.0f);
    tracing->RecordPoint(Vector2(-1, 0));   // skipped
    tracing->RecordPoint(Vector2(100, 0));  // the 51st to keep
    // The full cache drops every other entry before it takes the new one. Slots 0, 2, ... 48 hold
    // 0, 4, ... 96 and move to the first 25 places, then 100 goes into slot 25, which makes 26.
    EXPECT_EQ(tracing->pointCount, 26);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(tracing->pointCache[static_cast<size_t>(i)].x, 4.0f * i) << i;
    EXPECT_EQ(tracing->pointCache[25].x, 100.0f);
    EXPECT_EQ(tracing->pointStep, 2);
    // Thinning has to repeat each time the cache fills, so a trace of any length stays within the
    // 50 slots.
    for (int i = 0; i < 1000; ++i) {
        tracing->RecordPoint(Vector2(0, 0));
        ASSERT_LE(tracing->pointCount, 50);
    }
}

TEST_F(DynamicFreeTracingTest, InkFollowsTheFingerAndTheEndNeedsPassing) {
    StartAndSkipDemo({Line({0.2f, 0.5f}, {0.8f, 0.5f})});
    Press({0.2f, 0.55f});
    Move({0.5f, 0.56f});
    // The finger's own line, 0.06 above the stroke: ink at the finger, not on the stroke.
    const auto& px = tracing->drawingCanvas.pixels;
    // The canvas is 300 pixels wide and stored row by row. Column 120 is x = 0.4, between the
    // press and the move, and row 168 is y = 0.56, the finger's height; the stroke itself runs
    // along row 150.
    EXPECT_GT(px[static_cast<size_t>(120 + 168 * 300)].a, 0);
    // Only the move reported a trace point; the press before it did not.
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NEAR(traced[0].y, 0.56f, 1e-4f);
    MoveAlong({0.5f, 0.56f}, {0.77f, 0.52f}, 10);  // the end region, short of the end: no error
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Current<FreeDrawingState>()->drawing);
    engine::Debug::Capture log;
    // The end is at x = 0.8. Stopping at 0.77 left the stroke open, and going on to 0.82 passes
    // the end and finishes the only stroke.
    MoveAlong({0.77f, 0.52f}, {0.82f, 0.5f}, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
    EXPECT_TRUE(log.Contains("finished "));
    Release({0.82f, 0.5f});
}

TEST_F(DynamicFreeTracingTest, ASlowFingerFollowingTheStrokePastItsEndFinishesIt) {
    // Points 0.015 apart with a short last step, as a curve's samples bunch up at its end.
    Stroke s = Line({0.2f, 0.5f}, {0.68f, 0.5f}, 33);
    // The last segment is just 0.004 long against 0.015 for the others, so a single finger step
    // can be longer than the segment that decides the end.
    s.push_back({0.684f, 0.5f});
    StartAndSkipDemo({s});
    Press(s[0]);
    for (size_t i = 1; i < s.size(); ++i) Move(s[i]);
    Move({0.704f, 0.5f});
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"})) << "no wrong trace on the way";
    Release({0.704f, 0.5f});
}

TEST_F(DynamicFreeTracingTest, StrokesThatJoinGoOnWithoutALiftWhenCursive) {
    const StrokePattern joined = {Line({0.2f, 0.5f}, {0.5f, 0.5f}), Line({0.505f, 0.5f}, {0.8f, 0.5f})};
    for (bool cursive : {true, false}) {
        calls.clear();
        tracing->isCursive = cursive;
        StartAndSkipDemo(joined);
        Press({0.2f, 0.5f});
        MoveAlong({0.2f, 0.5f}, {0.49f, 0.5f}, 15);
        EXPECT_TRUE(calls.empty()) << cursive << ": 0.005 is too far for the end test";
        // This step crosses the first stroke's end at 0.5 and lands just beyond the second's start
        // at 0.505, so one movement touches both strokes.
        Move({0.51f, 0.5f});
        if (cursive) {
            EXPECT_EQ(calls, (std::vector<std::string>{"right"}));
            auto* drawing = Current<FreeDrawingState>();
            ASSERT_TRUE(drawing);
            // The finger was never lifted, so drawing has to stay on while the index moves to the
            // second stroke. Without cursive the same step leads to the reaction instead.
            EXPECT_TRUE(drawing->drawing);
            EXPECT_EQ(drawing->strokeIndex, 1);
            MoveAlong({0.51f, 0.5f}, {0.82f, 0.5f}, 15);
            EXPECT_EQ(calls, (std::vector<std::string>{"right", "finish"}));
        } else {
            EXPECT_TRUE(Current<StrokeFinishedState>()) << "the right reaction runs between them";
        }
        Release({0.82f, 0.5f});
        // Lets a reaction still under way run out before the next round starts a new pattern on
        // the same widget.
        Frames(20);
    }
}

TEST_F(DynamicFreeTracingTest, AWrongStrokeIsReplayedBeforeTheRetry) {
    StartAndSkipDemo({Line({0.2f, 0.5f}, {0.8f, 0.5f})});
    Press({0.2f, 0.5f});
    Move({0.4f, 0.5f});
    // This point is 0.3 above the stroke. The immediate callback fires in the same frame, while
    // the ordinary wrong callback waits until the reaction is over.
    Move({0.5f, 0.8f});
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong now"}));
    ASSERT_TRUE(dynamic_cast<FreeWrongTraceState*>(tracing->stateMachine.state.get()));
    Release({0.5f, 0.8f});
    // Together with the frame inside Release this makes 18 frames, just past the 16 of the
    // reaction, so the replay has only begun.
    Frames(17);
    ASSERT_TRUE(Current<StrokeExampleState>());
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong now", "wrong"})) << "as the replay begins";
    EXPECT_TRUE(tracing->exampleHand->gameObject()->activeSelf());
    // 0.6 s are about 38.4 frames, so 45 are enough to end the replay and return to the same
    // stroke.
    Frames(45);  // 0.6 units at 1 per second
    auto* drawing = Current<FreeDrawingState>();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->strokeIndex, 0);
    EXPECT_FALSE(tracing->exampleHand->gameObject()->activeSelf());
    EXPECT_TRUE(tracing->drawIndicator->gameObject()->activeSelf());
    for (const auto& p : tracing->drawingCanvas.pixels) ASSERT_EQ(p.a, 0) << "the replay's ink is cleared";
}

TEST_F(DynamicFreeTracingTest, CancelDuringAReactionRunsEveryExit) {
    StartAndSkipDemo({Line({0.2f, 0.5f}, {0.8f, 0.5f})});
    Press({0.6f, 0.9f});  // far from the start
    ASSERT_TRUE(dynamic_cast<FreeWrongTraceState*>(tracing->stateMachine.state.get()));
    tracing->Cancel();
    // No frame runs between Cancel and this check, so the wrong callback must come from leaving
    // the reaction state, not from its timer.
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong now", "wrong"}));
    EXPECT_FALSE(tracing->stateMachine.state);
    EXPECT_FALSE(tracing->drawIndicator->gameObject()->activeSelf());
    Release({0.6f, 0.9f});
    // 30 frames are about 0.47 s, longer than the whole reaction, so a replay or callback left
    // pending would show up by now.
    Frames(30);
    EXPECT_EQ(calls.size(), 2u) << "nothing runs until the next pattern";
}

TEST_F(DynamicFreeTracingTest, DotsAndDegenerateStrokes) {
    const Stroke tiny = Line({0.5f, 0.5f}, {0.52f, 0.5f});
    const Stroke after = Line({0.3f, 0.2f}, {0.7f, 0.2f});
    // A dot as the very first stroke still needs the end passed.
    StartAndSkipDemo({tiny, after});
    Press({0.5f, 0.5f});
    Move({0.51f, 0.51f});
    EXPECT_TRUE(calls.empty());
    // The dot ends at x = 0.52. The move to 0.51 covered it without passing the end, and only 0.53
    // goes beyond.
    Move({0.53f, 0.5f});
    // The stroke is finished, yet nothing is reported: here the right callback comes when the
    // reaction ends, whereas a joined cursive stroke reports at once.
    EXPECT_EQ(calls, (std::vector<std::string>{}));
    ASSERT_TRUE(Current<StrokeFinishedState>());
    Release({0.53f, 0.5f});
    Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"right"}));

    // A dot after the drawing state has resumed: any covering move finishes it.
    calls.clear();
    StartAndSkipDemo({after, tiny});
    Press({0.3f, 0.2f});
    // One long jump from the start to beyond the end at 0.7 completes the stroke. The reaction
    // then has to run out before the drawing state resumes with the dot.
    Move({0.75f, 0.2f});
    Release({0.75f, 0.2f});
    Frames(20);
    ASSERT_EQ(calls, (std::vector<std::string>{"right"}));
    EXPECT_TRUE(Current<FreeDrawingState>()->isPoint);
    Press({0.5f, 0.5f});
    // 0.505 is short of the dot's end at 0.52, so here covering is enough, unlike for the dot that
    // came first.
    Move({0.505f, 0.51f});
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "finish"}));
    Release({0.505f, 0.51f});
    Frames(20);

    // A first stroke whose last segment has no length, and a one-point stroke: each
    // ends once covered.
    const Stroke still(11, Vector2(0.5f, 0.78f));
    // Eleven equal points and a single point both lack a last segment with a direction, so there
    // is no side on which the end could be passed. Without the covering rule such a stroke could
    // never finish.
    for (const Stroke& degenerate : {still, Stroke{Vector2(0.5f, 0.78f)}}) {
        calls.clear();
        StartAndSkipDemo({degenerate});
        Press({0.52f, 0.78f});
        Move({0.5f, 0.8f});
        EXPECT_EQ(calls, (std::vector<std::string>{"finish"})) << degenerate.size();
        Release({0.5f, 0.8f});
        Frames(20);
    }
}

}  // namespace
}  // namespace vandoria
