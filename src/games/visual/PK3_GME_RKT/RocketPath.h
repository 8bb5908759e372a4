#pragma once
// The rocket's path on the sphere around the view, as plain geometry: a random winding line
// of marker points, the Bezier samples through them, where the rings go, which segments of
// the drawn ribbon are gaps, and the ribbon's mesh. Random draws come from the shared
// seedable Random, in the order the path is built.
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

struct RocketPath {
    struct Ribbon {
        std::vector<engine::Vector3> vertices;
        std::vector<int> triangles;
    };

    // numSegments + 1 points on the unit sphere, one segmentLength apart before normalising,
    // each turn at most curvatureMax x 180 degrees.
    static std::vector<engine::Vector3> Points(int numSegments, float segmentLength, float curvatureMax);
    // subdivs samples per segment plus the last point, scaled by radius: cubic Bezier curves
    // whose tangents are the summed unit directions meeting at each point.
    static std::vector<engine::Vector3> Sample(const std::vector<engine::Vector3>& points, int subdivs, float curving,
                                               float radius);
    // The sample indices of the rings: ringN, 2 ringN, ... short of the last sample.
    static std::vector<int> RingIndices(int samples, int ringN);
    // Per segment, whether it is a gap: a new run length uniform in [minRun, maxRun) plus 1
    // after each gap; the last segment is always drawn.
    static std::vector<bool> Gaps(int numSegments, int minRun, int maxRun);
    // The drawn segments' quads: subdivs + 1 vertex pairs each, width thickness, pushed out
    // by offset; no vertex shared between segments.
    static Ribbon BuildRibbon(const std::vector<engine::Vector3>& pos, const std::vector<bool>& gaps, int subdivs,
                              float halfWidth, float offset);
};

}  // namespace vandoria
