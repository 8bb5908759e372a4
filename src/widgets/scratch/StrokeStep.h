#pragma once
#include "engine/math/Math.h"
#include "widgets/base/PrimaryPointer.h"
#include "widgets/canvas/DCanvas.h"

namespace vandoria {

// One frame of a finger tracing on a drawing canvas: begins a stroke when the finger goes
// down, follows it while held (a slip off the shape is reported once, until the finger is back
// on it), and ends it when the finger lifts. `Owner` has pointer(), area, drawingCanvas,
// noiseV, isDrawing, onError, PlayError() and UpdateTexture().
struct StrokeStep {
    bool drawing = false;
    bool errorPrev = false;
    engine::Vector2 lastMousePos;

    // Runs the frame and refreshes the texture; true when the shape is filled.
    template <class Owner>
    bool Run(Owner& owner) {
        const PrimaryPointer& ptr = owner.pointer();
        const engine::Vector2 p = owner.area.Screen2Canvas(ptr.position);
        DCanvas& canvas = owner.drawingCanvas;
        bool filled = false;
        if (drawing) {
            canvas.NextStrokeF(p);
            if (!errorPrev) owner.noiseV += engine::Vector2(p - lastMousePos).magnitude();
            if (canvas.err) {
                canvas.err = false;
                if (!errorPrev) {
                    if (owner.onError) owner.onError();
                    owner.PlayError();
                    errorPrev = true;
                }
            } else {
                errorPrev = false;
            }
            if (ptr.up) {
                drawing = false;
                owner.isDrawing = false;
            }
            filled = canvas.getEval() > 0.98f;
        } else if (ptr.down && !PrimaryPointer::SelectionHeld()) {
            canvas.BeginStrokeF(p);
            drawing = true;
            errorPrev = false;
            owner.isDrawing = true;
        }
        lastMousePos = p;
        owner.UpdateTexture();
        return filled;
    }
};

}  // namespace vandoria
