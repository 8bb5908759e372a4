#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// Maps between screen points, normalised canvas points and world points for a UI
// rectangle; the owner sizes its canvas from `canvasWidth` x `canvasHeight`.
class DDrawingArea {
public:
    engine::Rect screenRec;
    engine::Rect worldRec;
    engine::Ref<engine::RectTransform> imageRT;
    engine::Ref<engine::Canvas> canvas;  // left to the owner
    int canvasWidth = 0;
    int canvasHeight = 0;
    float aspectRatio = 0.0f;
    float aspectRatioX = 1.0f;
    float aspectRatioY = 1.0f;

    void SetRectTransform(engine::RectTransform* rt);
    void ComputeScreenRect();
    // Each recomputes the rectangles first, so a moved rectangle is followed.
    engine::Vector2 Screen2Canvas(engine::Vector2 p);
    engine::Vector3 Canvas2World(engine::Vector2 c, float z);
};

}  // namespace vandoria
