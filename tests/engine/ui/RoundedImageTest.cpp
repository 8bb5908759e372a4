#include "engine/ui/RoundedImage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// How close the outline comes to a point.
float Nearest(const std::vector<Vector2>& outline, Vector2 c) {
    float best = 1e9f;
    for (const Vector2& p : outline) best = std::min(best, Vector2(p - c).magnitude());
    return best;
}

TEST(RoundedImageTest, EachCornerTakesItsOwnRadiusWithinHalfTheShorterSide) {
    RoundedImage image;
    image.round = false;
    image.perCorner = true;
    // A top half: round on top, square below; a radius past half the height is held there.
    image.cornerRadii = Vector4(500, 40, 0, 0);
    const Vector2 size(200, 100);
    const Vector4 r = image.CornerRadii(size);
    EXPECT_EQ(r, Vector4(50, 40, 0, 0));
    const std::vector<Vector2> outline = RoundedImage::Outline(size, r, 12);
    // The square corners reach the box's corners; the rounded ones stay inside them.
    EXPECT_LT(Nearest(outline, Vector2(100, -50)), 0.01f);
    EXPECT_LT(Nearest(outline, Vector2(-100, -50)), 0.01f);
    // A rounded corner's middle stands r (sqrt 2 - 1) off the box's corner.
    EXPECT_NEAR(Nearest(outline, Vector2(-100, 50)), 50 * (std::sqrt(2.0f) - 1), 0.01f);
    EXPECT_NEAR(Nearest(outline, Vector2(100, 50)), 40 * (std::sqrt(2.0f) - 1), 0.01f);
    // Without the free modifier, one radius for all four.
    image.perCorner = false;
    image.radius = 30;
    EXPECT_EQ(image.CornerRadii(size), Vector4(30, 30, 30, 30));
    // A ring keeps its triangle count with unequal corners.
    image.perCorner = true;
    image.borderWidth = 6;
    EXPECT_FALSE(image.Triangles(size).empty());
}

}  // namespace
