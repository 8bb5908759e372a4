#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// A path through points, straight or as a Catmull-Rom curve, measured by its length so
// that a point is found by the fraction of the way travelled.
class TweenPath {
public:
    TweenPath() = default;
    // `subdivisions`: samples per curved segment (straight paths use the points).
    TweenPath(std::vector<Vector3> points, PathType type, int subdivisions = 16);

    // The point at fraction t of the length: exactly the first point at 0, the last at 1.
    Vector3 PointAt(float t) const;
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

    // The point at s (0 at p1, 1 at p2) of the uniform Catmull-Rom segment from p1 to p2.
    static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float s);

private:
    std::vector<Vector3> points_;
    std::vector<Vector3> samples_;
    std::vector<float> cumulative_;
};

}  // namespace engine
