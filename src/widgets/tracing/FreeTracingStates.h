#pragma once
#include "widgets/tracing/TracingStates.h"

namespace vandoria {

class DynamicFreeTracing;

// Tracing with the finger's own ink; strokes that join go on without a lift.
class FreeDrawingState : public DrawingState {
public:
    explicit FreeDrawingState(DynamicFreeTracing& d);
    bool isPoint = false;
    void Update() override;
    void Resume() override;
    void StrokeFinished() override;
    void WrongTrace(float distance) override;

private:
    DynamicFreeTracing& free;
};

// The wrong reaction, then a replay of the failed stroke.
class FreeWrongTraceState : public WrongTraceState {
public:
    FreeWrongTraceState(DynamicTracing& d, int failed) : WrongTraceState(d), stroke(failed) {}
    int stroke;
    void Update() override;
};

// The demonstration of one stroke; pops itself when done.
class StrokeExampleState : public ExampleState {
public:
    StrokeExampleState(DynamicTracing& d, int stroke) : ExampleState(d) { strokeIndex = stroke; }

protected:
    bool StrokeDone() override;
};

}  // namespace vandoria
