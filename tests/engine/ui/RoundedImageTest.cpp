#include "engine/ui/RoundedImage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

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

TEST(RoundedImageTest, ASingleEdgeRoundsTheTwoCornersOfThatEdge) {
    RoundedImage image;
    image.round = false;
    image.singleEdge = true;
    image.edgeRadius = 30;
    const Vector2 size(200, 100);
    const struct {
        RoundedImage::Edge edge;
        Vector4 radii;  // top-left, top-right, bottom-right, bottom-left
    } cases[] = {{RoundedImage::Edge::Top, Vector4(30, 30, 0, 0)},
                 {RoundedImage::Edge::Right, Vector4(0, 30, 30, 0)},
                 {RoundedImage::Edge::Bottom, Vector4(0, 0, 30, 30)},
                 {RoundedImage::Edge::Left, Vector4(30, 0, 0, 30)}};
    for (const auto& c : cases) {
        image.edge = c.edge;
        EXPECT_EQ(image.CornerRadii(size), c.radii) << static_cast<int>(c.edge);
    }
    image.edgeRadius = 400;  // held at half the shorter side
    EXPECT_EQ(image.CornerRadii(size), Vector4(50, 0, 0, 50));
    EXPECT_FALSE(image.uniform());
    // Per-corner radii win over the single edge.
    image.perCorner = true;
    image.cornerRadii = Vector4(1, 2, 3, 4);
    EXPECT_EQ(image.CornerRadii(size), Vector4(1, 2, 3, 4));
}

class RoundedImageTouchTest : public uitest::UITest {};

TEST_F(RoundedImageTouchTest, ATapInACutOffCornerMissesAndOneInsideHits) {
    Canvas* canvas = uitest::MakeCanvas();
    // A 100 x 100 disc centred at (200, 200) that is a button.
    RectTransform* box = uitest::MakeBox("disc", canvas->transform(), Vector2(200, 200), Vector2(100, 100));
    auto* disc = box->gameObject()->AddComponent<RoundedImage>();
    auto* button = box->gameObject()->AddComponent<Button>();
    button->targetGraphic = disc;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EventSystem::current();
    Frames(1);
    Tap(0, Vector2(155, 155));  // inside the box, outside the disc
    EXPECT_EQ(clicks, 0);
    Tap(0, Vector2(170, 170));  // inside the disc (about 42 from its centre)
    EXPECT_EQ(clicks, 1);
    // Square corners take the whole box.
    disc->round = false;
    disc->radius = 0;
    Tap(0, Vector2(152, 152));
    EXPECT_EQ(clicks, 2);
    // A rounded top edge: its corners miss, the square bottom corners hit.
    disc->singleEdge = true;
    disc->edgeRadius = 50;
    Tap(0, Vector2(153, 247));
    EXPECT_EQ(clicks, 2);
    Tap(0, Vector2(153, 153));
    EXPECT_EQ(clicks, 3);
}

}  // namespace
