// The editor's sizes for a level: palette cells, margin and widths from the two heights,
// and the one-line and two-line tables.
#include "games/logic/common/coding/CodingLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector4;
using vandoria::CodingLayout;

TEST(CodingLayoutTest, SizesFollowThePaletteAndBarHeights) {
    struct Case {
        float h, h2;
        int n;
        bool twoLines;
        // The palette width is two outer margins, n - 1 gaps of one margin and n cells. The bar
        // takes five slots and six margins, on two lines as well. The shift is half of 2m + 1.1c:
        // with h = 95, m is 10 and c is 75, giving (20 + 82.5) / 2 = 51.25.
        float m, c, paletteWidth, slot, barWidth, shift;
    } cases[] = {
        // m = ceil(h / 10); c = h - 2m; s = h2 - 2m on one line, (h2 - 3m) / 2 on two.
        {100, 200, 2, false, 10, 80, 20 + 10 + 160, 180, 5 * 180 + 60, (20 + 88) / 2.0f},
        {95, 200, 4, true, 10, 75, 20 + 30 + 300, 85, 5 * 85 + 60, (20 + 82.5f) / 2.0f},
        {101, 150, 1, false, 11, 79, 22 + 0 + 79, 128, 5 * 128 + 66, (22 + 86.9f) / 2.0f},
    };
    // The palette height differs in each case, so printing it is enough to tell which one failed.
    for (const Case& c : cases) {
        const CodingLayout l = CodingLayout::Compute(c.h, c.h2, c.n, c.twoLines);
        EXPECT_FLOAT_EQ(l.margin, c.m) << c.h;
        EXPECT_FLOAT_EQ(l.paletteCell, c.c) << c.h;
        EXPECT_FLOAT_EQ(l.paletteWidth, c.paletteWidth) << c.h;
        EXPECT_FLOAT_EQ(l.slot, c.slot) << c.h;
        EXPECT_FLOAT_EQ(l.barWidth, c.barWidth) << c.h;
        // Twice h2 whatever the line count, so it has no column in the table.
        EXPECT_FLOAT_EQ(l.barHeight, 2 * c.h2) << c.h;
        EXPECT_NEAR(l.barShift, c.shift, 1e-4f) << c.h;
        EXPECT_FLOAT_EQ(l.playPanelWidth, c.c);
        EXPECT_FLOAT_EQ(l.playPanelX, c.c / 2 - c.m);
        // The button reaches past its panel: with h = 100 the panel is 80 wide at x 30, the button
        // 120 wide at x 50.
        EXPECT_FLOAT_EQ(l.playButtonWidth, c.c + 4 * c.m);
        EXPECT_FLOAT_EQ(l.playButtonX, c.c / 2 + c.m);
    }
}

// Both calls get the same heights and cell count, so only the line flag can cause the differences.
// The palette's lower anchor equals the bar's upper one, 0.35 or 0.7, and the two must change
// together.
TEST(CodingLayoutTest, OneLineAndTwoLineTables) {
    const CodingLayout one = CodingLayout::Compute(100, 200, 3, false);
    EXPECT_EQ(one.barAnchorMax, Vector2(0.5f, 0.35f));
    EXPECT_EQ(one.paletteAnchorMin, Vector2(0.5f, 0.35f));
    EXPECT_EQ(one.paletteAnchorMax, Vector2(0.5f, 0.65f));
    EXPECT_EQ(one.playAnchorMin, Vector2(1, 0));
    EXPECT_EQ(one.cornerRadii, Vector4(20, 0, 0, 20));
    const CodingLayout two = CodingLayout::Compute(100, 200, 3, true);
    EXPECT_EQ(two.barAnchorMax, Vector2(0.5f, 0.7f));
    EXPECT_EQ(two.paletteAnchorMin, Vector2(0.5f, 0.7f));
    EXPECT_EQ(two.paletteAnchorMax, Vector2(0.5f, 1.0f));
    EXPECT_EQ(two.playAnchorMin, Vector2(1, 0.5f));
    EXPECT_EQ(two.cornerRadii, Vector4(20, 0, 20, 20));
    EXPECT_EQ(two.playAnchorMax, Vector2(1, 1));
}

}  // namespace
