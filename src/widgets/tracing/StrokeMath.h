#pragma once
#include "engine/math/Math.h"

#include "widgets/paths/BezierPath.h"

namespace vandoria::tracing {

inline float Dist2(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// The point of segment a-b nearest to q (projection clamped to the segment).
inline engine::Vector2 Nearest(engine::Vector2 q, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = b - a;
    const float l2 = d.x * d.x + d.y * d.y;
    if (l2 == 0.0f) return a;
    float t = ((q.x - a.x) * d.x + (q.y - a.y) * d.y) / l2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + d * t;
}

// Point i of a stroke; past its end, its last point (a one-point stroke has no segment).
inline engine::Vector2 At(const Stroke& s, int i) {
    return s[static_cast<size_t>(i < static_cast<int>(s.size()) ? i : s.size() - 1)];
}

}  // namespace vandoria::tracing
