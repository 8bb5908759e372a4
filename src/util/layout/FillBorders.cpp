#include "util/layout/FillBorders.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FillBorders);

using engine::Rect;
using engine::RectTransform;

Rect FillBorders::WorldRect(const RectTransform& r) {
    const auto corners = r.GetWorldCorners();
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
    const float s = scale * (goal - pivot) / d;
    return std::isfinite(s) ? s : scale;
}

}  // namespace

void FillBorders::Update() {
    RectTransform* t = target.get();
    if (!t) return;
    const Rect g = WorldRect(*t);
    if (RectTransform* b = leftBorder.get())
        b->localScale.x = Stretched(b->localScale.x, g.xMin(), WorldRect(*b).xMax(), b->position().x);
    if (RectTransform* b = rightBorder.get())
        b->localScale.x = Stretched(b->localScale.x, g.xMax(), WorldRect(*b).xMin(), b->position().x);
    if (RectTransform* b = topBorder.get())
        b->localScale.y = Stretched(b->localScale.y, g.yMax(), WorldRect(*b).yMin(), b->position().y);
    if (RectTransform* b = bottomBorder.get())
        b->localScale.y = Stretched(b->localScale.y, g.yMin(), WorldRect(*b).yMax(), b->position().y);
}

}  // namespace vandoria
