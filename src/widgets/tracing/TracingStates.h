#pragma once
#include "engine/math/Math.h"

#include "util/state/State.h"
#include "widgets/paths/BezierPath.h"

namespace vandoria {

class DynamicTracing;

// The phases of DynamicTracing, each holding its widget.
class TracingState : public StateMachine::State {
public:
    explicit TracingState(DynamicTracing& d) : dynamic(d) {}
    DynamicTracing& dynamic;
};

// The demonstration: the hand draws every stroke at `animationVel`.
class ExampleState : public TracingState {
public:
    using TracingState::TracingState;
    float t = 0.0f;
    int strokeIndex = 0;
    int segmentIndex = 0;
    float segmentLength = 0.0f;
    void Update() override;
    void Start() override;
    void End() override;

protected:
    // The index passed the current stroke's last segment; true when the state is done.
    virtual bool StrokeDone();
};

// The child's tracing of the current stroke.
class DrawingState : public TracingState {
public:
    using TracingState::TracingState;
    int strokeIndex = 0;
    int segmentIndex = 0;
    bool drawing = false;
    engine::Vector2 lastMousePos;
    void Update() override;
    void Start() override;
    void End() override;
    void Resume() override;
    virtual void StrokeFinished();
    virtual void WrongTrace(float distance);

protected:
    const Stroke& Current() const;
    // How far back (k) and forward (j) from `segmentIndex` the move to p covers the stroke.
    void Bounds(engine::Vector2 p, int& k, int& j) const;
    // The segment q in k..j nearest to p (-1 if none has a length), its squared distance
    // and nearest point.
    int NearestSegment(engine::Vector2 p, int k, int j, float& d2, engine::Vector2& point) const;
    // Step 3 of a frame: a wrong trace when p is beyond the tolerance of `reference`.
    void CheckReference(engine::Vector2 p, engine::Vector2 reference);
};

// A right stroke: tinted, a sound; after `reactionDuration` its ink goes under.
class StrokeFinishedState : public TracingState {
public:
    using TracingState::TracingState;
    float t = 0.0f;
    void Update() override;
    void Start() override;
    void End() override;
};

// The last stroke: the right reaction without its callback, the pattern's instead.
class PatternFinishedState : public StrokeFinishedState {
public:
    using StrokeFinishedState::StrokeFinishedState;
    void Start() override;
    void End() override {}
};

// A wrong stroke: tinted, a sound; after `reactionDuration` its ink is wiped.
class WrongTraceState : public TracingState {
public:
    using TracingState::TracingState;
    float t = 0.0f;
    void Update() override;
    void Start() override;
    void End() override;
};

}  // namespace vandoria
