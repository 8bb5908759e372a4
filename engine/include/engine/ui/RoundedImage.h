#pragma once
#include <vector>

#include "engine/ui/Image.h"

namespace engine {

// An image drawn as a rounded rectangle made in code, with no sprite: corners of `radius`
// units, or, with `round` (the round modifier), half the shorter side, so a square is a
// disc and a long box a capsule. With `perCorner` (the free modifier) each corner takes its
// own radius from `cornerRadii` (x top-left, y top-right, z bottom-right, w bottom-left);
// with `singleEdge` (the single-edge modifier) the two corners of `edge` take `edgeRadius`
// and the other two are square. A `borderWidth` above 0 draws only a ring that wide.
// Touches hit only inside the rounded outline (and the sprite's alpha test, if any).
class RoundedImage : public Image {
public:
    enum class Edge { Top, Right, Bottom, Left };

    ~RoundedImage() override;
    bool round = true;
    float radius = 0.0f;
    float borderWidth = 0.0f;
    bool perCorner = false;
    Vector4 cornerRadii{0, 0, 0, 0};
    bool singleEdge = false;
    Edge edge = Edge::Top;
    float edgeRadius = 0.0f;

    // Whether the uniform radius is the one drawn (none of the other modifiers is on).
    bool uniform() const { return !round && !perCorner && !singleEdge; }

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
    // Whether a point relative to the rectangle's centre lies inside the rounded outline.
    bool ContainsLocal(Vector2 size, Vector2 point) const;

    // Also refuses a point in a cut-off corner.
    bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const override;
};

}  // namespace engine
