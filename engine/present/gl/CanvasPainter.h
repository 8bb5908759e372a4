#pragma once
#include "engine/present/DrawList.h"

namespace engine {

class FlatBatch;
class GlTextures;
class TextInk;

// Draws a DrawList (the canvases) with GL in screen pixels, y up: fills, sprites, triangles
// and text lines, each cut by its clip rectangle.
class CanvasPainter {
public:
    CanvasPainter(FlatBatch& batch, GlTextures& textures, TextInk& ink)
        : batch_(batch), textures_(textures), ink_(ink) {}
    // With `depthTest` (right after a camera's scene, its depth still bound), the commands of
    // world-space canvases are hidden by what stands in front of them.
    void Draw(const DrawList& list, int width, int height, bool depthTest = false);
    // A point `depth` pixels behind the screen's plane as a viewer in front of the middle of a
    // `width` x `height` screen sees it.
    static Vector2 InPerspective(const Vector2& point, float depth, int width, int height);

private:
    void Clip(const DrawCommand& c, int height);
    FlatBatch& batch_;
    GlTextures& textures_;
    TextInk& ink_;
    bool clipping_ = false;
    bool testing_ = false;
    Rect clip_;
};

}  // namespace engine
