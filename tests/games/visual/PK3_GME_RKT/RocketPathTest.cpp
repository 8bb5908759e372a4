// The rocket's path at the three levels: points on the sphere, samples that start and end on
// the end markers, the ring places, the ribbon's gaps and its mesh.
#include "games/visual/PK3_GME_RKT/RocketPath.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "support/EngineFixture.h"

namespace {

using engine::Random;
using engine::Vector3;
using vandoria::RocketPath;

// Each test runs on the engine fixture with no setup of its own; the path functions are called as
// statics, so no game object is opened.
class RocketPathTest : public testsupport::EngineTest {};

// The table's sizes follow from the segment count: 10 segments give 11 markers and 10 * 10 + 1 =
// 101 samples, and ring places 16, 32, 48, 64, 80 and 96 make six rings.
TEST_F(RocketPathTest, EachLevelHasItsMarkersSamplesRingsAndGaps) {
    struct Level {
        int minRun, maxRun;
        float curvature;
        int segments;
        size_t rings;
        std::vector<int> gaps;
    };
    const float radius = 20.0f;
    for (const Level& l : {Level{3, 4, 0.07f, 10, 6, {3, 7}}, Level{2, 3, 0.1f, 13, 8, {2, 5, 8, 11}},
                           Level{2, 3, 0.2f, 15, 9, {2, 5, 8, 11}}}) {
        SCOPED_TRACE(l.segments);
        // The gap lists in the table hold for this seed. An extra random draw between here and
        // Gaps can move them.
        Random::InitState(static_cast<uint32_t>(l.segments));
        const std::vector<Vector3> points = RocketPath::Points(l.segments, 1.0f, l.curvature);
        // Fatal, because the marker loop further down indexes by segment and would read past a
        // shorter list.
        ASSERT_EQ(points.size(), static_cast<size_t>(l.segments + 1));
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].magnitude(), 1.0f, 1e-4f);
            if (i > 0) EXPECT_GT(Vector3(points[i] - points[i - 1]).magnitude(), 0.3f) << "points bunch up";
        }
        const std::vector<Vector3> pos = RocketPath::Sample(points, 10, 0.5f, radius);
        ASSERT_EQ(pos.size(), static_cast<size_t>(10 * l.segments + 1));
        EXPECT_LT(Vector3(pos.front() - points.front() * radius).magnitude(), 1e-4f);
        EXPECT_LT(Vector3(pos.back() - points.back() * radius).magnitude(), 1e-4f);
        for (int i = 0; i <= l.segments; ++i)
            EXPECT_LT(Vector3(pos[static_cast<size_t>(10 * i)] - points[static_cast<size_t>(i)] * radius).magnitude(), 1e-3f)
                << "sample " << 10 * i << " is not marker " << i;

        // Rings stand every 16 samples. With 131 samples the eighth is at 128, still short of the
        // last index, 130.
        const std::vector<int> rings = RocketPath::RingIndices(static_cast<int>(pos.size()), 16);
        EXPECT_EQ(rings.size(), l.rings);
        EXPECT_EQ(rings.front(), 16);
        EXPECT_LT(rings.back(), static_cast<int>(pos.size()) - 1) << "a ring on the last sample";

        const std::vector<bool> gaps = RocketPath::Gaps(l.segments, l.minRun, l.maxRun);
        std::vector<int> at;
        // Turns the flags into indices, so a failure prints which segments are gaps. In {3, 7} of
        // 10, runs of three drawn segments stand before each gap.
        for (int k = 0; k < l.segments; ++k)
            if (gaps[static_cast<size_t>(k)]) at.push_back(k);
        EXPECT_EQ(at, l.gaps);
        EXPECT_FALSE(gaps.back()) << "the last segment is a gap";

        const RocketPath::Ribbon ribbon = RocketPath::BuildRibbon(pos, gaps, 10, 1.0f, 1.1f);
        // Only drawn segments add mesh: 11 samples with two edge vertices each make 22, and 10
        // quads of two triangles make 60 indices. Ten segments with two gaps give 176 vertices and
        // 480 indices.
        const size_t drawn = static_cast<size_t>(l.segments) - l.gaps.size();
        EXPECT_EQ(ribbon.vertices.size(), drawn * 22);
        EXPECT_EQ(ribbon.triangles.size(), drawn * 60);
        for (int t : ribbon.triangles) ASSERT_LT(static_cast<size_t>(t), ribbon.vertices.size());
        // Drawn outside the sphere, one path width across.
        EXPECT_NEAR(ribbon.vertices.back().magnitude(), radius * 1.1f, 0.2f);
        // The first two vertices are the two edges at one sample.
        EXPECT_NEAR(Vector3(ribbon.vertices[0] - ribbon.vertices[1]).magnitude(), 2.2f, 1e-3f);
    }
}

TEST_F(RocketPathTest, DegenerateInputsGiveEmptyOrPlainResults) {
    EXPECT_TRUE(RocketPath::RingIndices(101, 0).empty());
    EXPECT_TRUE(RocketPath::BuildRibbon({}, {false}, 10, 1, 1).vertices.empty());
    const std::vector<Vector3> one{Vector3(1, 0, 0)};
    // One point has no segment, so the size rule gives 10 * 0 + 1 = 1 sample: the point itself
    // scaled by the radius 2.
    EXPECT_EQ(RocketPath::Sample(one, 10, 0.5f, 2.0f), (std::vector<Vector3>{Vector3(2, 0, 0)}));
    EXPECT_TRUE(RocketPath::Gaps(0, 1, 3).empty());
}

}  // namespace
