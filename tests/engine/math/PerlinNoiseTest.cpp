// The 2D noise: in 0..1, smooth, the same for the same point, varied between points.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace {

using engine::Mathf;

TEST(PerlinNoise, StaysInRangeIsRepeatableAndVaries) {
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // Near zero, negative and far out (a seed of thousands is added to the points).
            const float x = -37.3f + i * 0.173f + (j % 3) * 4000.0f;
            const float y = 11.9f - j * 0.219f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            low = std::fmin(low, n);
            high = std::fmax(high, n);
        }
    EXPECT_LT(low, 0.25f) << "the noise spreads over its range";
    EXPECT_GT(high, 0.75f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f) << "whole-number points";
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(NAN, 1.0f), 0.5f);
}

TEST(PerlinNoise, NearbyPointsGiveNearbyValues) {
    for (float x = 0.05f; x < 20.0f; x += 0.37f) {
        const float here = Mathf::PerlinNoise(x, 2.3f * x);
        EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, 2.3f * x), here, 0.01f) << x;
        EXPECT_NEAR(Mathf::PerlinNoise(x, 2.3f * x + 0.001f), here, 0.01f) << x;
    }
}

}  // namespace
