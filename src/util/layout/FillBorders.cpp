/*
 * Rescales up to four border pieces so that each one's inner edge lands on the matching edge of
 * the target. Edges are measured in world space on every update, and the correction is applied to
 * the local scale, so it builds on the scale left by the previous frame. A border that is not set
 * is skipped.
 */
#include "util/layout/FillBorders.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FillBorders);

using engine::Rect;
using engine::RectTransform;
using engine::Vector3;

Rect FillBorders::WorldRect(const RectTransform& r) {
    const auto corners = r.GetWorldCorners();
    // Starting from a real corner rather than from zero keeps the box right when all corners are
    // on one side of the origin.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

namespace {

// Scales one axis by (goal - pivot) / (edge - pivot); an edge on its pivot cannot be stretched.
float Stretched(float scale, float goal, float edge, float pivot) {
    const float d = edge - pivot;
    if (std::fabs(d) < 1e-6f) return scale;
    // The edge's distance from the pivot grows with the scale. With scale 2, pivot 0, edge 4 and
    // goal 6, the result is 2 * 6 / 4 = 3.
    const float s = scale * (goal - pivot) / d;
    return std::isfinite(s) ? s : scale;
}

}  // namespace

void FillBorders::Update() {
    RectTransform* t = target.get();
    if (!t) return;
    const Rect g = WorldRect(*t);
    if (RectTransform* b = leftBorder.get()) {
        Vector3 s = b->localScale;
        // The inner edge of the left piece is its xMax.
        s.x = Stretched(s.x, g.xMin(), WorldRect(*b).xMax(), b->position().x);
        b->localScale = s;
    }
    if (RectTransform* b = rightBorder.get()) {
        Vector3 s = b->localScale;
        s.x = Stretched(s.x, g.xMax(), WorldRect(*b).xMin(), b->position().x);
        b->localScale = s;
    }
    if (RectTransform* b = topBorder.get()) {
        Vector3 s = b->localScale;
        s.y = Stretched(s.y, g.yMax(), WorldRect(*b).yMin(), b->position().y);
        b->localScale = s;
    }
    if (RectTransform* b = bottomBorder.get()) {
        Vector3 s = b->localScale;
        s.y = Stretched(s.y, g.yMin(), WorldRect(*b).yMax(), b->position().y);
        b->localScale = s;
    }
}

}  // namespace vandoria
