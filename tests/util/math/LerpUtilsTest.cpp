/*
 * Tabulates curve values at chosen times and compares each with LerpUtils::Lerp, including times
 * past the end and type numbers outside the known curves.
 */
#include "util/math/LerpUtils.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vandoria {
namespace {

struct CurveCase {
    LERP_TYPE type;
    float t;
    float expected;
};

TEST(LerpUtils, CurveValues) {
    // The values can be worked out by hand. At 0.5, EASE_IN is 1 - cos(45°) = 0.29289 and EASE_OUT
    // is sin(45°) = 0.70711. SMOOTHSTEP at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const CurveCase cases[] = {
        {LERP_TYPE::LINEAR, 0.3f, 0.3f},
        {LERP_TYPE::LINEAR, 1.7f, 1.7f},
        {LERP_TYPE::EASE_IN, 0.0f, 0.0f},
        {LERP_TYPE::EASE_IN, 0.5f, 0.29289f},
        {LERP_TYPE::EASE_IN, 1.0f, 1.0f},
        {LERP_TYPE::EASE_OUT, 0.5f, 0.70711f},
        {LERP_TYPE::EASE_OUT, 1.0f, 1.0f},
        {LERP_TYPE::EASE_OUT, 1.05f, 0.99692f},  // past the end: falls short of 1
        {LERP_TYPE::EXPONENTIAL, 0.5f, 0.25f},
        {LERP_TYPE::EXPONENTIAL, 2.0f, 4.0f},  // no clamp
        {LERP_TYPE::SMOOTHSTEP, 0.5f, 0.5f},
        {LERP_TYPE::SMOOTHSTEP, 0.25f, 0.15625f},
        {LERP_TYPE::SMOOTHSTEP, 1.1f, 0.968f},
        {LERP_TYPE::SMOOTHERSEP, 0.25f, 0.103516f},
        {LERP_TYPE::SMOOTHERSEP, 0.5f, 0.5f},
        {LERP_TYPE::SMOOTHERSEP, 1.0f, 1.0f},
        {static_cast<LERP_TYPE>(6), 0.4f, 0.4f},  // unknown curves are linear
        {static_cast<LERP_TYPE>(-1), 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LerpUtils::Lerp(c.t, c.type), c.expected, 1e-5f)
            << "type " << static_cast<int>(c.type) << " t " << c.t;
    }
}

}  // namespace
}  // namespace vandoria
