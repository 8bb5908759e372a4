/*
 * Re-reads a UI rectangle's screen and world spans and converts points through DrawingRect with
 * them.
 */
#include "widgets/canvas/DDrawingArea.h"

#include "widgets/canvas/DrawingRect.h"

namespace vandoria {

// Canvas size and aspect ratio are taken only here; later conversions refresh the spans but leave
// these, so call it again after a resize.
void DDrawingArea::SetRectTransform(engine::RectTransform* rt) {
    imageRT = rt;
    ComputeScreenRect();
    canvasWidth = static_cast<int>(screenRec.width);
    canvasHeight = static_cast<int>(screenRec.height);
    aspectRatio = screenRec.height != 0.0f ? screenRec.width / screenRec.height : 0.0f;
}

void DDrawingArea::ComputeScreenRect() {
    // Without a rectangle the last spans stay in use.
    if (!imageRT) return;
    const DrawingRect r = DrawingRect::Of(*imageRT);
    screenRec = r.screenRec;
    worldRec = r.worldRec;
}

engine::Vector2 DDrawingArea::Screen2Canvas(engine::Vector2 p) {
    ComputeScreenRect();
    return DrawingRect{screenRec, worldRec}.ScreenToNormal(p, aspectRatioX, aspectRatioY);
}

engine::Vector3 DDrawingArea::Canvas2World(engine::Vector2 c, float z) {
    ComputeScreenRect();
    return DrawingRect{screenRec, worldRec}.NormalToWorld(c, z, aspectRatioX, aspectRatioY);
}

}  // namespace vandoria
