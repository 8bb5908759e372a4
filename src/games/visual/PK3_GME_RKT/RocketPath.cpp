/*
 * Builds the path in stages that feed one another: Points gives the markers, Sample the smooth
 * line through them, RingIndices and Gaps choose places along it, and BuildRibbon turns samples
 * and gaps into a mesh. Sample and BuildRibbon must get the same subdivs, because segment k is
 * taken to start at sample k * subdivs.
 */
#include "games/visual/PK3_GME_RKT/RocketPath.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace vandoria {

using engine::Quaternion;
using engine::Random;
using engine::Vector3;

std::vector<Vector3> RocketPath::Points(int numSegments, float segmentLength, float curvatureMax) {
    numSegments = std::clamp(numSegments, 1, 10000);
    std::vector<Vector3> out;
    Vector3 P(-1.0f, 0.0f, 0.0f);
    const Vector3 R = Random::rotation() * Vector3::up();
    // The cross product makes the first heading perpendicular to P, so the walk starts along the
    // sphere's surface. The start point itself is not put out.
    Vector3 T = Vector3::Cross(P, R);
    for (int i = 0; i <= numSegments; ++i) {
        const Vector3 next = Vector3(P + T * segmentLength).normalized();
        const Vector3 D = Vector3(next - P).normalized();
        const float angle = Random::Range(-curvatureMax, curvatureMax) * 180.0f;
        // The turn is about the new point's own radius, which steers left or right on the surface.
        // With curvatureMax 0.1 it lies within 18 degrees either way.
        T = Quaternion::AngleAxis(angle, next) * D;
        out.push_back(next);
        P = next;
    }
    return out;
}

std::vector<Vector3> RocketPath::Sample(const std::vector<Vector3>& p, int subdivs, float curving, float radius) {
    std::vector<Vector3> out;
    if (p.size() < 2 || subdivs < 1) {
        for (const Vector3& v : p) out.push_back(v * radius);
        return out;
    }
    const size_t n = p.size();
    std::vector<Vector3> t(n);
    for (size_t i = 0; i < n; ++i) {
        Vector3 sum = Vector3::zero();
        if (i > 0) sum = sum + Vector3(p[i] - p[i - 1]).normalized();
        if (i + 1 < n) sum = sum + Vector3(p[i + 1] - p[i]).normalized();
        t[i] = sum.normalized();
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector3 A = p[i], B = p[i + 1];
        const float L = Vector3(B - A).magnitude() * 0.5f * curving;
        const Vector3 c1 = A + t[i] * L, c2 = B - t[i + 1] * L;
        // j stops short of subdivs because s = 1 is the next segment's first sample; only the very
        // last point is added after the loop. Four markers with subdivs 10 give 31 samples.
        for (int j = 0; j < subdivs; ++j) {
            const float s = static_cast<float>(j) / subdivs, u = 1.0f - s;
            const Vector3 q = A * (u * u * u) + c1 * (3 * u * u * s) + c2 * (3 * u * s * s) + B * (s * s * s);
            out.push_back(q * radius);
        }
    }
    out.push_back(p.back() * radius);
    return out;
}

std::vector<int> RocketPath::RingIndices(int samples, int ringN) {
    std::vector<int> out;
    if (ringN < 1) return out;
    // With 31 samples and ringN 10 this gives 10 and 20; 30 is the last sample and gets no ring.
    for (int q = ringN; q < samples - 1; q += ringN) out.push_back(q);
    return out;
}

std::vector<bool> RocketPath::Gaps(int numSegments, int minRun, int maxRun) {
    std::vector<bool> out(static_cast<size_t>(std::max(0, numSegments)), false);
    int n = Random::Range(minRun, maxRun) + 1;
    for (int k = 0; k < numSegments; ++k) {
        // The extra 1 in n is the gap itself: a draw of 3 makes n 4, so three segments are drawn
        // and the fourth is the gap.
        n -= 1;
        if (k != numSegments - 1 && n == 0) {
            out[static_cast<size_t>(k)] = true;
            n = Random::Range(minRun, maxRun) + 1;
        }
    }
    return out;
}

RocketPath::Ribbon RocketPath::BuildRibbon(const std::vector<Vector3>& pos, const std::vector<bool>& gaps, int subdivs,
                                           float h, float offset) {
    Ribbon r;
    const int last = static_cast<int>(pos.size()) - 1;
    if (last < 1) return r;
    for (size_t k = 0; k < gaps.size(); ++k) {
        if (gaps[k]) continue;
        const int first = static_cast<int>(r.vertices.size());
        for (int l = 0; l <= subdivs; ++l) {
            const int q = std::min(static_cast<int>(k) * subdivs + l, last);
            const Vector3 D = pos[std::min(q + 1, last)] - pos[std::max(q - 1, 0)];
            // Perpendicular to both the radius and the local direction, so the ribbon lies flat
            // against the sphere.
            const Vector3 side = Vector3::Cross(pos[q], D).normalized();
            r.vertices.push_back((pos[q] - side * h) * offset);
            r.vertices.push_back((pos[q] + side * h) * offset);
        }
        for (int l = 0; l < subdivs; ++l) {
            // Vertices c and c + 1 are one pair across the ribbon, c + 2 and c + 3 the next.
            // Counting from first keeps the indexes right after skipped gaps.
            const int c = first + 2 * l;
            r.triangles.insert(r.triangles.end(), {c, c + 1, c + 3, c, c + 3, c + 2});
        }
    }
    return r;
}

}  // namespace vandoria
