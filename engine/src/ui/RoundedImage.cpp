/*
 * Shapes an image as a rounded rectangle, for hit tests and for its mesh. Both go through
 * CornerRadii, which settles which radius setting applies and limits it to the given size, so the
 * clickable area follows the drawn one. Radii travel as a Vector4 in the order top-left,
 * top-right, bottom-right, bottom-left, and points are measured from the rectangle's centre.
 */
#include "engine/ui/RoundedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COPYABLE(RoundedImage);

// The class's table of virtual functions lives here, so using the class links its copy.
RoundedImage::~RoundedImage() = default;

float RoundedImage::CornerRadius(Vector2 size) const {
    // Half the shorter side is the largest radius at which two arcs still fit. The floor of 0
    // keeps clamp's bounds in order for a negative size.
    const float most = std::max(0.0f, std::min(size.x, size.y) / 2);
    return round ? most : std::clamp(radius, 0.0f, most);
}

Vector4 RoundedImage::CornerRadii(Vector2 size) const {
    const float most = std::max(0.0f, std::min(size.x, size.y) / 2);
    auto fit = [most](float r) { return std::isfinite(r) ? std::clamp(r, 0.0f, most) : 0.0f; };
    // The settings are ranked: separate corners win over a single edge, and that over the uniform
    // radius.
    if (perCorner) return Vector4(fit(cornerRadii.x), fit(cornerRadii.y), fit(cornerRadii.z), fit(cornerRadii.w));
    if (singleEdge) {
        const float r = fit(edgeRadius);
        switch (edge) {
            case Edge::Top: return Vector4(r, r, 0, 0);
            case Edge::Right: return Vector4(0, r, r, 0);
            case Edge::Bottom: return Vector4(0, 0, r, r);
            case Edge::Left: return Vector4(r, 0, 0, r);
        }
    }
    const float r = CornerRadius(size);
    return Vector4(r, r, r, r);
}

bool RoundedImage::ContainsLocal(Vector2 size, Vector2 p) const {
    const float hx = size.x / 2, hy = size.y / 2;
    // Written as negated comparisons so that a NaN coordinate counts as outside.
    if (!(std::fabs(p.x) <= hx) || !(std::fabs(p.y) <= hy)) return false;
    const Vector4 radii = CornerRadii(size);
    // The radius of the corner on the point's side (x top-left, y top-right, z bottom-right, w bottom-left).
    const float r = p.y >= 0 ? (p.x < 0 ? radii.x : radii.y) : (p.x < 0 ? radii.w : radii.z);
    // Distances past the centre of the corner's arc; unless both are positive the point is clear
    // of the curve. For size 100 x 40, radius 10 and point (48, 18), both are 8, and 128 > 100
    // puts it outside.
    const float dx = std::fabs(p.x) - (hx - r), dy = std::fabs(p.y) - (hy - r);
    if (dx <= 0 || dy <= 0) return true;
    return dx * dx + dy * dy <= r * r;
}

bool RoundedImage::Raycast(const Vector2& screenPoint, Camera* eventCamera) const {
    if (!Image::Raycast(screenPoint, eventCamera)) return false;
    const RectTransform* rt = rectTransform();
    Vector2 local;
    // When there is no local point to test, the base class's hit stands.
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
        return true;
    const Rect r = rt->rect();
    return ContainsLocal(r.size(), local - r.center());
}

std::vector<Vector2> RoundedImage::Outline(Vector2 size, float r, int perCorner) {
    return Outline(size, Vector4(r, r, r, r), perCorner);
}

std::vector<Vector2> RoundedImage::Outline(Vector2 size, Vector4 radii, int perCorner) {
    // Counter-clockwise from the right edge: top-right, top-left, bottom-left, bottom-right.
    const float r[4] = {radii.y, radii.x, radii.w, radii.z};
    const Vector2 sign[4] = {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)};
    std::vector<Vector2> out;
    const int steps = std::max(1, perCorner);
    for (int c = 0; c < 4; ++c) {
        const Vector2 centre(sign[c].x * (size.x / 2 - r[c]), sign[c].y * (size.y / 2 - r[c]));
        for (int i = 0; i <= steps; ++i) {
            // Both ends of each quarter arc are included, so the result has 4 * (steps + 1) points
            // whatever the radii; a radius of 0 repeats the corner. Triangles relies on this fixed
            // count.
            const float a = (c + static_cast<float>(i) / steps) * Mathf::PI / 2;
            out.push_back(centre + Vector2(std::cos(a), std::sin(a)) * r[c]);
        }
    }
    return out;
}

std::vector<Vector2> RoundedImage::Triangles(Vector2 size, int perCorner) const {
    std::vector<Vector2> out;
    if (!(size.x > 0) || !(size.y > 0)) return out;
    const Vector4 r = CornerRadii(size);
    const std::vector<Vector2> outer = Outline(size, r, perCorner);
    const size_t n = outer.size();
    const float w = borderWidth;
    // With no border, or one that would meet in the middle, the shape is filled by a fan around
    // the centre.
    if (!(w > 0) || w * 2 >= std::min(size.x, size.y)) {
        for (size_t i = 0; i < n; ++i) out.insert(out.end(), {Vector2(), outer[i], outer[(i + 1) % n]});
        return out;
    }
    // The ring: the same outline shrunk by the border, point for point.
    const Vector2 innerSize(size.x - 2 * w, size.y - 2 * w);
    // Taking the border off the radius keeps both arcs on one centre: radius 10 with border 3
    // gives 7 inside. A radius smaller than the border leaves a square inner corner.
    auto less = [w](float v) { return std::max(0.0f, v - w); };
    std::vector<Vector2> in = Outline(innerSize, Vector4(less(r.x), less(r.y), less(r.z), less(r.w)), perCorner);
    if (in.size() != n) return out;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Two triangles per step join the outlines; j wraps round to close the ring.
        out.insert(out.end(), {in[i], outer[i], outer[j], in[i], outer[j], in[j]});
    }
    return out;
}

}  // namespace engine
