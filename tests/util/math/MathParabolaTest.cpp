/*
 * Samples the parabola along a flat span, in three and two dimensions, and then between raised
 * ends.
 */
#include "util/math/MathParabola.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using vandoria::MathParabola;

namespace {

TEST(MathParabola, TheArcRisesByItsHeightAtTheMiddleAndSinksPastTheEnd) {
    const Vector3 start(0, 0, 0), end(4, 0, 0);
    struct Case {
        float height, t;
        Vector3 expected;
    };
    // The rise is 4 * height * t * (1 - t). Height 4 at t 0.25 gives 16 * 0.1875 = 3, and at 1.1
    // it gives 16 * -0.11 = -1.76 while x stays at 4.
    const Case cases[] = {
        {4, 0.0f, {0, 0, 0}},  {4, 0.25f, {1, 3, 0}},     {4, 0.5f, {2, 4, 0}},
        {4, 1.0f, {4, 0, 0}},  {4, 1.1f, {4, -1.76f, 0}},  // held over the end, below it
        {0, 0.25f, {1, 0, 0}}, {0, 0.75f, {3, 0, 0}},      // height 0: the straight line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Vector3 p = MathParabola::Parabola(start, end, c.height, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
        const Vector2 q = MathParabola::Parabola(Vector2(0, 0), Vector2(4, 0), c.height, c.t);
        EXPECT_NEAR(q.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-5f);
    }
    // Raised ends: the rise is over the straight line between them.
    EXPECT_NEAR(MathParabola::Parabola(Vector3(0, 2, 0), Vector3(4, 4, 0), 4, 0.5f).y, 7.0f, 1e-5f);
}

}  // namespace
