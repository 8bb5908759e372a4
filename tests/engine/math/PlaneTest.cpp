/*
 * Checks signed distances to a plane and where rays meet it, using planes simple enough to work
 * out by hand.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PlaneTest, RaycastMeetsThePlaneAheadOnlyAndNeverWhenParallel) {
    const Plane floor(Vector3::up(), Vector3(0, 2, 0));
    // The stored distance is -dot(normal, point) = -2, so a point at height 3 lies 3 - 2 = 1 above
    // the plane.
    EXPECT_FLOAT_EQ(floor.distance, -2.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, 3, 1)), 1.0f);
    EXPECT_TRUE(floor.GetSide(Vector3(0, 3, 0)));
    EXPECT_EQ(floor.ClosestPointOnPlane(Vector3(4, 9, -1)), Vector3(4, 2, -1));

    // enter is measured along the unit direction: the diagonal ray drops 1 for each sqrt(2)
    // travelled, so a drop of 3 takes 3 * sqrt(2). A miss writes it too: negative when the plane
    // is behind, 0 when parallel.
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {Ray(Vector3(0, 5, 0), Vector3::down()), true, 3.0f},
        {Ray(Vector3(0, 5, 0), Vector3(0, -1, 1)), true, 3.0f * std::sqrt(2.0f)},
        {Ray(Vector3(0, 5, 0), Vector3::up()), false, -3.0f},      // behind the origin
        {Ray(Vector3(0, 5, 0), Vector3::forward()), false, 0.0f},  // parallel
        {Ray(Vector3(0, -1, 0), Vector3::up()), true, 3.0f},       // from the back side
    };
    for (const Case& c : cases) {
        // The odd start value shows that enter is overwritten on misses as well.
        float enter = 99.0f;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit) << c.ray.direction.x << " " << c.ray.direction.y;
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hit) EXPECT_NEAR(c.ray.GetPoint(enter).y, 2.0f, 1e-4f);
    }
}

TEST(PlaneTest, ANonUnitNormalIsNormalised) {
    const Plane p(Vector3(0, 0, 4), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(p.normal.magnitude(), 1.0f);
    float enter = 0;
    ASSERT_TRUE(p.Raycast(Ray(Vector3::zero(), Vector3::forward()), enter));
    EXPECT_FLOAT_EQ(enter, 1.0f);
}

}  // namespace
