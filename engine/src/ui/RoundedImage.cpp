#include "engine/ui/RoundedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(RoundedImage);

float RoundedImage::CornerRadius(Vector2 size) const {
    const float most = std::max(0.0f, std::min(size.x, size.y) / 2);
    return round ? most : std::clamp(radius, 0.0f, most);
}

std::vector<Vector2> RoundedImage::Outline(Vector2 size, float r, int perCorner) {
    const float hx = size.x / 2 - r, hy = size.y / 2 - r;
    const Vector2 centres[4] = {Vector2(hx, hy), Vector2(-hx, hy), Vector2(-hx, -hy), Vector2(hx, -hy)};
    std::vector<Vector2> out;
    const int steps = std::max(1, perCorner);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            const float a = (c + static_cast<float>(i) / steps) * Mathf::PI / 2;
            out.push_back(centres[c] + Vector2(std::cos(a), std::sin(a)) * r);
        }
    }
    return out;
}

std::vector<Vector2> RoundedImage::Triangles(Vector2 size, int perCorner) const {
    std::vector<Vector2> out;
    if (!(size.x > 0) || !(size.y > 0)) return out;
    const float r = CornerRadius(size);
    const std::vector<Vector2> outer = Outline(size, r, perCorner);
    const size_t n = outer.size();
    const float w = borderWidth;
    if (!(w > 0) || w * 2 >= std::min(size.x, size.y)) {
        for (size_t i = 0; i < n; ++i) out.insert(out.end(), {Vector2(), outer[i], outer[(i + 1) % n]});
        return out;
    }
    // The ring: the same outline shrunk by the border, point for point.
    const Vector2 innerSize(size.x - 2 * w, size.y - 2 * w);
    std::vector<Vector2> in = Outline(innerSize, std::max(0.0f, r - w), perCorner);
    if (in.size() != n) return out;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        out.insert(out.end(), {in[i], outer[i], outer[j], in[i], outer[j], in[j]});
    }
    return out;
}

}  // namespace engine
