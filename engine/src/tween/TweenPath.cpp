/*
 * Turns waypoints into a polyline of samples with a running distance table, so that PointAt can
 * place a point by travelled length and move at even speed however the waypoints are spaced. The
 * constructor does the sampling; PointAt only reads samples_ and cumulative_, which must stay the
 * same length.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

Vector3 TweenPath::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float s) {
    float s2 = s * s, s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int subdivisions) : points_(std::move(points)) {
    if (points_.empty()) return;
    // A single point has to take this branch, because the mirrored controls below read points_[1].
    if (type == PathType::Linear || points_.size() < 2) {
        samples_ = points_;
    } else {
        if (subdivisions < 1) subdivisions = 1;
        const size_t n = points_.size();
        // Mirrored end controls, so the curve leaves and reaches the ends along the path.
        auto at = [&](long i) -> Vector3 {
            if (i < 0) return points_[0] * 2.0f - points_[1];
            if (i >= static_cast<long>(n)) return points_[n - 1] * 2.0f - points_[n - 2];
            return points_[static_cast<size_t>(i)];
        };
        samples_.push_back(points_[0]);
        for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
            // k starts at 1 and the waypoint itself is pushed after the loop, so the path hits
            // each waypoint exactly and no sample is doubled. Three points with 10 subdivisions
            // give 1 + 2 * 10 = 21 samples.
            for (int k = 1; k < subdivisions; ++k)
                samples_.push_back(
                    CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / subdivisions));
            samples_.push_back(points_[static_cast<size_t>(i + 1)]);
        }
    }
    cumulative_.reserve(samples_.size());
    float total = 0.0f;
    cumulative_.push_back(0.0f);
    for (size_t i = 1; i < samples_.size(); ++i) {
        total += Vector3::Distance(samples_[i - 1], samples_[i]);
        cumulative_.push_back(total);
    }
}

Vector3 TweenPath::PointAt(float t) const {
    if (samples_.empty()) return Vector3::zero();
    if (t <= 0.0f || samples_.size() == 1) return t >= 1.0f ? samples_.back() : samples_.front();
    if (t >= 1.0f) return samples_.back();
    const float total = length();
    if (total <= 0.0f) return samples_.front();
    const float d = t * total;
    // cumulative_[0] is 0 and d is not negative, so i is at least 1 and i - 1 is valid. With
    // distances 0, 3, 7 and t = 0.5, d is 3.5, i is 2 and f is 0.5 / 4 = 0.125.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t i = static_cast<size_t>(it - cumulative_.begin());
    if (i >= samples_.size()) return samples_.back();
    float a = cumulative_[i - 1], b = cumulative_[i];
    float f = b > a ? (d - a) / (b - a) : 0.0f;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
}

}  // namespace engine
