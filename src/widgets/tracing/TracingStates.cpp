/*
 * Runs the demonstration, the tracing and the reactions as states that drive one another through
 * the widget's state machine. ExampleState changes into the state from MakeDrawingState, which
 * pushes a timed reaction after each right or wrong stroke and is resumed when that pops; the last
 * stroke changes into PatternFinishedState instead. strokeIndex and segmentIndex hold the place in
 * the pattern, while ink, markers and pattern belong to the widget. After a push, change or pop,
 * the calling Update returns at once, since its state may no longer be current.
 */
#include "widgets/tracing/TracingStates.h"

#include <limits>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

#include "widgets/tracing/DynamicTracing.h"
#include "widgets/tracing/StrokeMath.h"

namespace vandoria {

using engine::Vector2;
using tracing::At;
using tracing::Dist2;
using tracing::Nearest;

void ExampleState::Start() {
    dynamic.drawingCanvas.BeginStrokeF(dynamic.pattern[static_cast<size_t>(strokeIndex)][0]);
    dynamic.ShowMarker(dynamic.exampleHand.get(), true);
}

void ExampleState::Update() {
    const StrokePattern& pattern = dynamic.pattern;
    // t is the distance covered along the current segment, not a time.
    t += dynamic.animationVel * engine::Time::deltaTime();
    // One frame may pass several short segments: with t at 0.25 and lengths of 0.1 each, two are
    // used up and 0.05 carries into the third.
    while (t > segmentLength) {
        t -= segmentLength;
        const Stroke& s = pattern[static_cast<size_t>(strokeIndex)];
        dynamic.drawingCanvas.NextStrokeF(At(s, segmentIndex));
        segmentIndex += 1;
        // On true the machine has already moved to another state, so neither the ink nor the hand
        // may be touched.
        if (segmentIndex > static_cast<int>(s.size()) - 2 && StrokeDone()) return;
        const Stroke& now = pattern[static_cast<size_t>(strokeIndex)];
        segmentLength = engine::Vector2(At(now, segmentIndex + 1) - At(now, segmentIndex)).magnitude();
    }
    const Stroke& s = pattern[static_cast<size_t>(strokeIndex)];
    const Vector2 a = At(s, segmentIndex), b = At(s, segmentIndex + 1);
    // The guard avoids dividing zero by zero when two neighbouring points coincide.
    float f = segmentLength > 0.0f ? t / segmentLength : 0.0f;
    f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    const Vector2 hand = a + (b - a) * f;
    dynamic.drawingCanvas.NextStrokeF(hand);
    dynamic.PlaceAt(dynamic.exampleHand.get(), hand);
    dynamic.UpdateTextureOver();
}

// Either starts the ink of the next stroke and returns false, or wipes the demonstration and hands
// over to tracing.
bool ExampleState::StrokeDone() {
    strokeIndex += 1;
    segmentIndex = 0;
    if (strokeIndex >= static_cast<int>(dynamic.pattern.size())) {
        strokeIndex = 0;
        dynamic.Clear();
        dynamic.stateMachine.ChangeState(dynamic.MakeDrawingState());
        return true;
    }
    dynamic.drawingCanvas.BeginStrokeF(dynamic.pattern[static_cast<size_t>(strokeIndex)][0]);
    return false;
}

void ExampleState::End() { dynamic.ShowMarker(dynamic.exampleHand.get(), false); }

void DrawingState::Start() {
    // StartDrawing refuses an empty pattern or stroke, so this first point exists.
    const Vector2 first = dynamic.pattern[0][0];
    dynamic.drawingCanvas.BeginStrokeF(first);
    dynamic.Clear();
    if (dynamic.showDrawIndicator) {
        dynamic.ShowMarker(dynamic.drawIndicator.get(), true);
        dynamic.PlaceAt(dynamic.drawIndicator.get(), first);
    }
}

void DrawingState::End() { dynamic.ShowMarker(dynamic.drawIndicator.get(), false); }

// Runs when a reaction gives way to tracing again; strokeIndex already names the stroke to trace,
// the next one or the failed one.
void DrawingState::Resume() {
    if (!dynamic.showDrawIndicator) return;
    dynamic.ShowMarker(dynamic.drawIndicator.get(), true);
    dynamic.PlaceAt(dynamic.drawIndicator.get(), dynamic.pattern[static_cast<size_t>(strokeIndex)][0]);
}

// Checks the finger against the stroke but inks the stroke itself, so accepted ink follows the
// template and not the wobble of the hand.
void DrawingState::Update() {
    const auto& ptr = dynamic.pointer();
    const Vector2 p = dynamic.Screen2Canvas(ptr.position);
    const Stroke& S = dynamic.pattern[static_cast<size_t>(strokeIndex)];
    const int L = static_cast<int>(S.size());
    const float r2 = dynamic.maxError * dynamic.maxError;
    DCanvas& canvas = dynamic.drawingCanvas;

    if (!drawing) {
        if (ptr.down && !PrimaryPointer::SelectionHeld()) {
            dynamic.ShowMarker(dynamic.drawIndicator.get(), false);
            drawing = true;
            canvas.BeginStrokeF(S[0]);
            segmentIndex = 0;
            CheckReference(p, S[0]);
            return;
        }
        lastMousePos = p;
        dynamic.UpdateTextureOver();
        return;
    }

    if (Dist2(lastMousePos, p) > 1e-16f) {
        const int i = segmentIndex;
        int k = 0, j = 0;
        Bounds(p, k, j);
        if (j == L - 1) {
            // The end is within reach, so the rest is filled in: from segment 1 of a four-point
            // stroke, points 2 and 3 are drawn.
            for (int m = i + 1; m < L; ++m) canvas.NextStrokeF(S[static_cast<size_t>(m)]);
            StrokeFinished();
            return;
        }
        float bestD = 0.0f;
        Vector2 bestPoint;
        const int best = NearestSegment(p, k, j, bestD, bestPoint);
        // Both sides are squared distances: a maxError of 0.1 allows bestD up to 0.01. A result of
        // -1 is wrong as well.
        if (best < 0 || bestD > r2) {
            WrongTrace(bestD);
            return;
        }
        for (int m = i + 1; m < best; ++m) canvas.NextStrokeF(S[static_cast<size_t>(m)]);
        canvas.NextStrokeF(bestPoint);
        segmentIndex = best;
    }
    if (ptr.up) {
        drawing = false;
        CheckReference(p, S[static_cast<size_t>(L - 1)]);
        return;
    }
    // Keeps the raw finger position, not the snapped one, because Bounds measures the finger's
    // real path.
    lastMousePos = p;
    dynamic.UpdateTextureOver();
}

const Stroke& DrawingState::Current() const { return dynamic.pattern[static_cast<size_t>(strokeIndex)]; }

// Tests points against the whole move from lastMousePos to p, so a fast finger that jumps over
// points between frames still covers them. The walk stops at the first uncovered point, which
// keeps a later part of the stroke that passes nearby out of reach.
void DrawingState::Bounds(Vector2 p, int& k, int& j) const {
    const Stroke& S = Current();
    const int L = static_cast<int>(S.size());
    const float r2 = dynamic.maxError * dynamic.maxError;
    auto covered = [&](Vector2 q) { return Dist2(q, Nearest(q, lastMousePos, p)) <= r2; };
    k = segmentIndex;
    while (k >= 1 && covered(S[static_cast<size_t>(k)])) --k;
    // With points at x = 0, 0.1, 0.2 and 0.3, maxError 0.1 and segmentIndex 0, a move from 0 to
    // 0.05 covers point 1 but not point 2, so j becomes 1.
    j = segmentIndex;
    while (j < L - 1 && covered(S[static_cast<size_t>(j + 1)])) ++j;
}

int DrawingState::NearestSegment(Vector2 p, int k, int j, float& d2, Vector2& point) const {
    const Stroke& S = Current();
    int best = -1;
    d2 = std::numeric_limits<float>::infinity();
    // j may be the index of the last point, which starts no segment; the second test keeps q + 1
    // in range.
    for (int q = k; q <= j && q + 1 < static_cast<int>(S.size()); ++q) {
        const Vector2 a = S[static_cast<size_t>(q)], b = S[static_cast<size_t>(q + 1)];
        if (a == b) continue;  // a zero-length segment never wins
        const Vector2 n = Nearest(p, a, b);
        const float d = Dist2(p, n);
        // Strictly less, so on a tie the earlier segment wins.
        if (d < d2) {
            d2 = d;
            best = q;
            point = n;
        }
    }
    // Reached when no segment had a length, which leaves d2 infinite and best at -1.
    if (d2 > 1e7f) engine::Debug::Log("error goes here");
    return best;
}

// Used at both ends of a stroke: the press is held against its first point and the lift against
// its last.
void DrawingState::CheckReference(Vector2 p, Vector2 reference) {
    const float d2 = Dist2(p, reference);
    if (d2 > dynamic.maxError * dynamic.maxError) {
        WrongTrace(d2);
        return;
    }
    lastMousePos = p;
    dynamic.UpdateTextureOver();
}

void DrawingState::StrokeFinished() {
    drawing = false;
    // Advanced before the reaction is pushed, so that Resume puts the marker on the next stroke.
    strokeIndex += 1;
    segmentIndex = 0;
    dynamic.UpdateTextureOver();
    if (strokeIndex < static_cast<int>(dynamic.pattern.size())) {
        dynamic.stateMachine.PushState(std::make_shared<StrokeFinishedState>(dynamic));
    } else {
        strokeIndex = 0;
        dynamic.stateMachine.ChangeState(std::make_shared<PatternFinishedState>(dynamic));
    }
}

// Leaves strokeIndex alone, so the same stroke is traced again, from its first segment.
void DrawingState::WrongTrace(float /*distance*/) {
    drawing = false;
    segmentIndex = 0;
    dynamic.stateMachine.PushState(std::make_shared<WrongTraceState>(dynamic));
}

void StrokeFinishedState::Start() {
    t = dynamic.reactionDuration;
    if (dynamic.imageOver) dynamic.imageOver->color = dynamic.colorRight;
    if (dynamic.audioRight) dynamic.audioRight->Play();
}

void StrokeFinishedState::Update() {
    t -= engine::Time::deltaTime();
    // Ends only below zero: a duration of 1.0 with frames of 0.25 reaches exactly 0 on the fourth
    // and ends on the fifth.
    if (t < 0.0f) {
        if (dynamic.imageOver) dynamic.imageOver->color = dynamic.colorStroke;
        dynamic.PasteDrawing();
        dynamic.stateMachine.PopState();
    }
}

// The callback waits for the end of the reaction; Notify holds it back when the machine is emptied
// for a new pattern.
void StrokeFinishedState::End() { dynamic.Notify(dynamic.onStrokeRightCallback); }

void PatternFinishedState::Start() {
    StrokeFinishedState::Start();
    // Called as the last reaction begins, not when it is over.
    dynamic.Notify(dynamic.onPathFinishCallback);
}

void WrongTraceState::Start() {
    t = dynamic.reactionDuration;
    if (dynamic.imageOver) dynamic.imageOver->color = dynamic.colorWrong;
    if (dynamic.audioWrong) dynamic.audioWrong->Play();
}

void WrongTraceState::Update() {
    t -= engine::Time::deltaTime();
    if (t < 0.0f) {
        if (dynamic.imageOver) dynamic.imageOver->color = dynamic.colorStroke;
        // Wipes only the ink in progress; strokes already pasted under it stay.
        dynamic.ClearOver();
        dynamic.stateMachine.PopState();
    }
}

void WrongTraceState::End() { dynamic.Notify(dynamic.onStrokeWrongCallback); }

}  // namespace vandoria
