#pragma once
#include "engine/math/Math.h"

namespace vandoria {

// A jump's arc between two points.
struct MathParabola {
    // The point at fraction t of the line from start to end (t clamped to 0..1), raised by
    // 4 * height * t * (1 - t): `height` above the line at t = 0.5, below it past the ends.
    static engine::Vector3 Parabola(const engine::Vector3& start, const engine::Vector3& end, float height, float t) {
        const engine::Vector3 onLine = engine::Vector3::Lerp(start, end, t);
        return {onLine.x, onLine.y + 4.0f * height * t * (1.0f - t), onLine.z};
    }
    static engine::Vector2 Parabola(const engine::Vector2& start, const engine::Vector2& end, float height, float t) {
        const engine::Vector2 onLine = engine::Vector2::Lerp(start, end, t);
        return {onLine.x, onLine.y + 4.0f * height * t * (1.0f - t)};
    }
};

}  // namespace vandoria
