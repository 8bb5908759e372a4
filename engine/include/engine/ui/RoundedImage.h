#pragma once
#include <vector>

#include "engine/ui/Image.h"

namespace engine {

// An image drawn as a rounded rectangle made in code, with no sprite: corners of `radius`
// units, or, with `round` (the round modifier), half the shorter side, so a square is a
// disc and a long box a capsule. With `perCorner` (the free modifier) each corner takes its
// own radius from `cornerRadii` (x top-left, y top-right, z bottom-right, w bottom-left).
// A `borderWidth` above 0 draws only a ring that wide.
class RoundedImage : public Image {
public:
    ~RoundedImage() override;
    bool round = true;
    float radius = 0.0f;
    float borderWidth = 0.0f;
    bool perCorner = false;
    Vector4 cornerRadii{0, 0, 0, 0};

    // The corner radius for a rectangle of `size`: never more than half its shorter side.
    float CornerRadius(Vector2 size) const;
    // The outline of a rectangle of `size` centred on the origin with corners of radius `r`,
    // counter-clockwise, `perCorner` + 1 points on each corner's arc.
    static std::vector<Vector2> Outline(Vector2 size, float r, int perCorner = 10);
    // The same with one radius per corner, in the order of `cornerRadii`.
    static std::vector<Vector2> Outline(Vector2 size, Vector4 radii, int perCorner = 10);
    // The four radii drawn for a rectangle of `size`, each within half its shorter side.
    Vector4 CornerRadii(Vector2 size) const;
    // The filled shape (or the ring) as triangles about the rectangle's centre.
    std::vector<Vector2> Triangles(Vector2 size, int perCorner = 10) const;
};

}  // namespace engine
