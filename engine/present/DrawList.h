#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One thing to draw, in screen pixels with the origin at the bottom left (as the engine's
// screen points). Built from the engine's state by DrawListBuilder, drawn by Painter.
struct DrawCommand {
    enum class Kind {
        Fill,       // `rect` in `color`
        Sprite,     // `source` (texture pixels, bottom-left origin) of `texture` into `rect`, tinted
        Text,       // one laid-out line, `text`, `fontPx` high, stretched to `rect`
        Triangles,  // `points` in threes, tinted, textured through `uvs` (0..1) when `texture` is set
        Glyphs,     // `glyphs`, each its font's bitmap drawn into four of `points` (bottom-left,
                    // top-left, top-right, bottom-right of the bitmap) in four of `colors`
    };
    Kind kind = Kind::Fill;
    Rect rect;
    Color color = Color::white();
    // Drawing outside this rectangle is cut away when `clipped`.
    bool clipped = false;
    Rect clip;
    std::shared_ptr<Texture2D> texture;
    Rect source;
    // Drawn in grey (each pixel its luminance), by the graphic's material.
    bool grayscale = false;
    std::string text;
    int fontPx = 0;
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
    // Per point, in place of `color` when as many as `points` (Triangles, Glyphs).
    std::vector<Color> colors;
    // Triangles of an overlay shape turned out of the screen's plane: per point, how far it
    // lies behind that plane in pixels (negative: towards the viewer); empty when flat. A
    // renderer with perspective draws such points as seen from in front of the screen's middle.
    std::vector<float> depths;
    // A world-space canvas's graphic: depth-tested against its camera's scene, each point's
    // depth (-1 near .. 1 far, as the camera's projection gives it) being
    // depthPlane.x * x + depthPlane.y * y + depthPlane.z at its screen pixel (x, y).
    bool depthTested = false;
    Vector3 depthPlane;
    // Glyphs: the characters (a bold one twice, a hair apart), the pixel size each is drawn at, and each one's pen box
    // (from the pen on the baseline, its advance across the font's height) placed as its bitmap is, four points each,
    // for painters that draw whole characters.
    std::u32string glyphs;
    std::vector<int> glyphPx;
    std::vector<Vector2> cells;
};

// A frame's drawing, back to front.
struct DrawList {
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace engine
