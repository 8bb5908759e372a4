/*
 * Reduces a UI rectangle to axis-aligned spans and maps points linearly through them.
 */
#include "widgets/canvas/DrawingRect.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

namespace vandoria {

namespace {
engine::Rect Span(const engine::Vector2& lo, const engine::Vector2& hi) {
    return engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}
}  // namespace

DrawingRect DrawingRect::Of(const engine::RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    engine::Vector2 wlo(corners[0].x, corners[0].y), whi = wlo;
    engine::Vector2 slo = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]), shi = slo;
    // Taking the minimum and maximum over the corners keeps the sizes non-negative for a rotated
    // or mirrored rectangle, whose span is then its bounding box.
    for (const auto& c : corners) {
        wlo = {std::min(wlo.x, c.x), std::min(wlo.y, c.y)};
        whi = {std::max(whi.x, c.x), std::max(whi.y, c.y)};
        const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(nullptr, c);
        slo = {std::min(slo.x, s.x), std::min(slo.y, s.y)};
        shi = {std::max(shi.x, s.x), std::max(shi.y, s.y)};
    }
    return {Span(slo, shi), Span(wlo, whi)};
}

engine::Vector2 DrawingRect::ScreenToNormal(engine::Vector2 p, float ax, float ay) const {
    // An empty span divides by 1 instead of 0. With x 100 and width 200, p.x 150 gives 0.25 * ax;
    // points outside are not clamped.
    const float w = screenRec.width != 0.0f ? screenRec.width : 1.0f;
    const float h = screenRec.height != 0.0f ? screenRec.height : 1.0f;
    return {(p.x - screenRec.x) / w * ax, (p.y - screenRec.y) / h * ay};
}

engine::Vector3 DrawingRect::NormalToWorld(engine::Vector2 c, float z, float ax, float ay) const {
    // Undoes the scaling by `ax` and `ay`, which must not be 0.
    return {c.x * worldRec.width / ax + worldRec.x, c.y * worldRec.height / ay + worldRec.y, z};
}

}  // namespace vandoria
