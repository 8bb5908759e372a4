/*
 * Holds a line's points and works out what drawing needs from them: width and colour along the
 * length, rounded end caps and an enclosing box. An index outside the points is ignored on write
 * and gives a default Vector3 on read. Room for SetPosition therefore has to come first, from
 * SetPositionCount or SetPositions.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_COPYABLE(LineRenderer);

// Each class's table of virtual functions lives here, so using the class links this declaration.
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, Mathf::Clamp01(t)) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

std::vector<Vector3> LineRenderer::CapArc(const Vector3& end, const Vector3& outward, const Vector3& side,
                                          float halfWidth) const {
    // Sweeps from +side over outward to -side in k + 1 equal angles, both ends included: k = 2
    // gives 0, 60, 120 and 180 degrees, so four points. Zero or fewer cap vertices give an empty
    // arc.
    const int k = std::clamp(numCapVertices, 0, 90);
    std::vector<Vector3> arc;
    if (k == 0) return arc;
    arc.reserve(static_cast<size_t>(k) + 2);
    for (int j = 0; j <= k + 1; ++j) {
        const float a = Mathf::PI * static_cast<float>(j) / static_cast<float>(k + 1);
        arc.push_back(end + (side * std::cos(a) + outward * std::sin(a)) * halfWidth);
    }
    return arc;
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    Bounds b;
    for (size_t i = 0; i < positions_.size(); ++i) {
        const Vector3 p = useWorldSpace ? positions_[i] : transform()->TransformPoint(positions_[i]);
        if (i == 0)
            b = Bounds(p, Vector3());
        else
            b.Encapsulate(p);
    }
    // Up to here the box holds only the centre line. The wider end's width makes room for the
    // thickness, and the absolute values keep a negative width or multiplier from shrinking the
    // box.
    b.Expand(std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier));
    return b;
}

}  // namespace engine
