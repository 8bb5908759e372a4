/*
 * Judges a stroke by the finger's own path, which becomes the ink, and answers a mistake by
 * replaying the failed stroke. While a stroke is under way, each frame adds to it or hands over to
 * StrokeFinished or WrongTrace. A mistake pushes the wrong reaction, which changes into the
 * replay, which pops back to tracing. strokeIndex stays put meanwhile, so the same stroke is tried
 * again from its start.
 */
#include "widgets/tracing/FreeTracingStates.h"

#include <memory>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

#include "widgets/tracing/DynamicFreeTracing.h"
#include "widgets/tracing/StrokeMath.h"

namespace vandoria {

using engine::Vector2;
using tracing::Dist2;

FreeDrawingState::FreeDrawingState(DynamicFreeTracing& d) : DrawingState(d), free(d) {}

void FreeDrawingState::Update() {
    const auto& ptr = dynamic.pointer();
    const Vector2 p = dynamic.Screen2Canvas(ptr.position);
    const StrokePattern& pattern = dynamic.pattern;
    const Stroke& S = Current();
    const int L = static_cast<int>(S.size());
    const float r2 = dynamic.maxError * dynamic.maxError;
    DCanvas& canvas = dynamic.drawingCanvas;

    if (!drawing) {
        if (ptr.down && !PrimaryPointer::SelectionHeld()) {
            dynamic.ShowMarker(dynamic.drawIndicator.get(), false);
            // Set before the check, since CheckReference may call WrongTrace, which has to leave
            // it false.
            drawing = true;
            canvas.BeginStrokeF(p);
            segmentIndex = 0;
            CheckReference(p, S[0]);
            return;
        }
        lastMousePos = p;
        dynamic.UpdateTextureOver();
        return;
    }

    // A finger that has not moved adds no ink and is not judged, though a lift in the same frame
    // still is.
    if (Dist2(lastMousePos, p) > 1e-16f) {
        canvas.NextStrokeF(p);
        if (free.onTracePoint) free.onTracePoint(p);
        free.RecordPoint(p);
        int k = 0, j = 0;
        Bounds(p, k, j);
        if (j == L - 1) {
            // Where p lies along the last segment. A one-point stroke, or a last segment
            // of no length, counts as passed once covered.
            float u = 1.0f;
            if (L >= 2) {
                const Vector2 a = S[static_cast<size_t>(L - 2)], b = S[static_cast<size_t>(L - 1)];
                const float l2 = Dist2(b, a);
                // u is 0 at a and 1 at b, and is not clamped: with a at (0, 0) and b at (0.2, 0),
                // p at (0.15, 0.03) gives 0.75, still short, and (0.25, 0.03) gives 1.25, past the
                // end.
                if (l2 > 0.0f) u = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2;
            }
            const size_t next = static_cast<size_t>(strokeIndex) + 1;
            // Where the next stroke starts at this end, the finger may turn off at once, so
            // covering the end is enough.
            const bool joins = next < pattern.size() && Dist2(pattern[next][0], S.back()) < 0.001f * 0.001f;
            if (isPoint || u >= 1.0f || joins) {
                StrokeFinished();
                // Only locals are used after StrokeFinished, because it may have replaced this
                // state.
                std::ostringstream line;
                line << "finished " << u;
                engine::Debug::Log(line.str());
                return;
            }
            // Short of the end, the segment index still follows the finger: left behind, the
            // points after it fall out of reach of a slow finger before it passes the end.
            float d2 = 0.0f;
            Vector2 point;
            const int best = NearestSegment(p, k, j, d2, point);
            if (best >= 0) segmentIndex = best;
        } else {
            float d2 = 0.0f;
            Vector2 point;
            const int best = NearestSegment(p, k, j, d2, point);
            if (best < 0 || d2 > r2) {
                WrongTrace(d2);
                return;
            }
            segmentIndex = best;
        }
    }
    if (ptr.up) {
        // The next press starts the stroke afresh; a lift farther than maxError from its end
        // counts as wrong.
        drawing = false;
        CheckReference(p, S.back());
        return;
    }
    lastMousePos = p;
    dynamic.UpdateTextureOver();
}

void FreeDrawingState::Resume() {
    const Stroke& S = Current();
    float length = 0.0f;
    for (size_t i = 1; i < S.size(); ++i) length += engine::Vector2(S[i] - S[i - 1]).magnitude();
    // A stroke this short in total has no direction worth judging, so covering its last point
    // finishes it.
    isPoint = length < 0.05f;
    DrawingState::Resume();
    free.StartPointRecording();
}

void FreeDrawingState::StrokeFinished() {
    drawing = false;
    // Read before strokeIndex moves on, because Current() follows it.
    const Vector2 end = Current().back();
    strokeIndex += 1;
    segmentIndex = 0;
    const StrokePattern& pattern = dynamic.pattern;
    if (strokeIndex < static_cast<int>(pattern.size())) {
        dynamic.UpdateTextureOver();
        // A gap of 0.005 squares to 0.000025, below 0.0001, so such strokes join.
        if (free.isCursive && Dist2(pattern[static_cast<size_t>(strokeIndex)][0], end) < 0.01f * 0.01f) {
            // The strokes join: on into the next one without a lift or a reaction.
            dynamic.PasteDrawing();
            // No StrokeFinishedState is pushed here, so its End cannot make this call.
            dynamic.Notify(dynamic.onStrokeRightCallback);
            drawing = true;
            return;
        }
        dynamic.stateMachine.PushState(std::make_shared<StrokeFinishedState>(dynamic));
    } else {
        strokeIndex = 0;
        dynamic.UpdateTextureOver();
        dynamic.stateMachine.ChangeState(std::make_shared<PatternFinishedState>(dynamic));
    }
}

void FreeDrawingState::WrongTrace(float /*distance*/) {
    drawing = false;
    segmentIndex = 0;
    // Called at the moment of the mistake; onStrokeWrongCallback follows when the reaction ends.
    dynamic.Notify(free.onStrokeImmediateWrongCallback);
    dynamic.stateMachine.PushState(std::make_shared<FreeWrongTraceState>(dynamic, strokeIndex));
}

void FreeWrongTraceState::Update() {
    t -= engine::Time::deltaTime();
    if (t < 0.0f) {
        if (dynamic.imageOver) dynamic.imageOver->color = dynamic.colorStroke;
        dynamic.ClearOver();
        // The replay takes the place of this reaction, so its own pop leads back to tracing.
        dynamic.stateMachine.ChangeState(std::make_shared<StrokeExampleState>(dynamic, stroke));
    }
}

// Stops after one stroke where the base goes on to the next; true tells Update to touch nothing
// more.
bool StrokeExampleState::StrokeDone() {
    strokeIndex = 0;
    segmentIndex = 0;
    dynamic.ClearOver();
    dynamic.stateMachine.PopState();
    return true;
}

}  // namespace vandoria
