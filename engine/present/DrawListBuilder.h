#pragma once
#include <functional>

#include "engine/present/DrawList.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Image;
class RichText;
class Text;

// Reads the current player's scene after a frame and lists what it shows: first the
// renderers' bounds seen through the main camera as flat-shaded boxes, far to near; then
// the canvases by sorting order (ties in hierarchy order; a nested canvas that overrides
// sorting by its own), each graphic in hierarchy order,
// clipped by the masks above it, with its canvas groups' alpha; last the immediate-mode
// controls. It changes nothing.
class DrawListBuilder {
public:
    static void Build(DrawList& out);

    static void AddBoxes(DrawList& out, const Camera& camera);
    // The root canvases that `include` accepts (all without it), with their nested ones.
    static void AddCanvases(DrawList& out, const std::function<bool(const Canvas& root)>& include = {});
    // The immediate-mode controls of the frame (ImmediateGui), over everything else: each a
    // light edge, a dark face and its label centred in white, shrunk to fit.
    static void AddImmediateGui(DrawList& out);

private:
    static void AddGraphic(DrawList& out, const Graphic& g);
    // A line or a rounded image, as triangles on the screen.
    static void AddShape(DrawList& out, const Graphic& g, const Color& color, DrawCommand base);
    static void AddImage(DrawList& out, const Image& image, const Rect& rect, const Color& color, DrawCommand base);
    static void AddText(DrawList& out, const Text& text, const Rect& rect, const Color& color, DrawCommand base);
    // Its marks as triangles, then its glyphs, as its vertex data stands, times `alpha`.
    static void AddRichText(DrawList& out, const RichText& text, float alpha, DrawCommand base);
};

}  // namespace engine
