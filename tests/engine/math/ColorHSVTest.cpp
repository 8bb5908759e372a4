/*
 * Converts colours from RGB to HSV and back, with hue as a fraction of a turn, and checks known
 * values, hue wrapping, clamping and a NaN hue.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

namespace {

TEST(ColorHSV, RoundTripsAndKnownColours) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // The last row by hand: v = 0.8, s = (0.8 - 0.2) / 0.8 = 0.75 and h = (4 + (0.2 - 0.4) / 0.6)
    // / 6 = 0.6111.
    const Case cases[] = {
        {{1, 0, 0}, 0, 1, 1},        {{0, 1, 0}, 1.0f / 3, 1, 1},
        {{0, 0, 1}, 2.0f / 3, 1, 1}, {{1, 1, 0}, 1.0f / 6, 1, 1},
        {{1, 0, 1}, 5.0f / 6, 1, 1}, {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{0, 0, 0}, 0, 0, 0},        {{0.2f, 0.4f, 0.8f}, 0.6111111f, 0.75f, 0.8f},
    };
    for (const Case& c : cases) {
        // Starting at -1, outside the expected results, exposes an output that is never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1.0f);
    }
}

TEST(ColorHSV, HueWrapsAndBrightValuesClampWithoutHdr) {
    // A hue of 4/3 wraps to 1/3, which is green.
    const Color wrapped = Color::HSVToRGB(1.0f + 1.0f / 3, 1, 1);
    EXPECT_NEAR(wrapped.g, 1.0f, 1e-5f);
    EXPECT_NEAR(wrapped.r, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0, 0, 2.0f).r, 2.0f);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0, 0, 2.0f, false).r, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(NAN, 1, 1), Color::black());
}

}  // namespace
