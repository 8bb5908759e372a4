/*
 * Holds the banners' layout to worked numbers: size, place, scale and text box for several
 * canvases. Metrics makes the input, BannerLayouts turns it into a layout, and the text and
 * top-place checks build on that layout. Everything is computed from plain values, so no scene or
 * engine fixture is needed.
 */
#include "ui/banner/BannerLayout.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace vandoria;

namespace {

// Tablet and orientation are derived from the size by DeviceMetrics, so a case can't contradict
// itself; only mobile is the caller's choice.
CanvasMetrics Metrics(float w, float h, bool mobile) {
    CanvasMetrics m;
    m.width = w;
    m.height = h;
    m.tablet = DeviceMetrics::IsTabletWidth(w);
    m.orientation = DeviceMetrics::OrientationOf(w, h);
    m.mobile = mobile;
    return m;
}

struct CompanionCase {
    const char* name;
    CanvasMetrics m;
    float wB, hB, xB, xC, showScale;
};

TEST(BannerLayout, CompanionBannerByDeviceClassAndOrientation) {
    // Phone rows have a banner 0.72 of the width and 1/3.8 as high as wide; the others use 0.75
    // and a sixth. At 400 wide that is 300 x 50 with a portrait of 60, whose centre at 32 leaves 2
    // to the edge. At 200 wide, 0.08 would give 16, but half the portrait is about 22.7, so the
    // centre moves in to that.
    const CompanionCase cases[] = {
        // The portrait's centre at 0.08 of the width, or further in where it would be cut.
        {"tablet portrait", Metrics(400, 600, true), 300, 50, 56, 32, 1.0f},
        {"phone portrait", Metrics(200, 400, true), 144, 144 / 3.8f, 40, 0.6f * 144 / 3.8f, 1.0f},
        {"phone landscape", Metrics(240, 120, true), 172.8f, 172.8f / 3.8f, 48, 0.6f * 172.8f / 3.8f, 0.5f},
        {"desktop landscape", Metrics(800, 600, false), 600, 100, 112, 64, 0.35f},
        {"square", Metrics(300, 300, false), 225, 37.5f, 42, 24, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BannerLayout l = BannerLayouts::Companion(c.m);
        EXPECT_FLOAT_EQ(l.wB, c.wB);
        EXPECT_FLOAT_EQ(l.hB, c.hB);
        EXPECT_FLOAT_EQ(l.xB, c.xB);
        EXPECT_FLOAT_EQ(l.sC, 1.2f * c.hB);
        EXPECT_FLOAT_EQ(l.xC, c.xC);
        EXPECT_GE(l.xC - l.sC / 2, 0.0f) << "the portrait runs off the left edge";
        EXPECT_FLOAT_EQ(l.showScale, c.showScale);
    }
}

// The top place: 0.38 of the height while the portrait (60 high here) keeps clear of the exit
// corner and the top edge with a gap of 1 % of the height; lower where it would not.
TEST(BannerLayout, CompanionTopPlaceKeepsThePortraitBelowTheExitCorner) {
    const CanvasMetrics m = Metrics(400, 600, true);
    const BannerLayout l = BannerLayouts::Companion(m);
    ASSERT_FLOAT_EQ(l.sC, 60.0f);
    // Heights count up from the canvas centre, so the top edge is at 300. The usual place is 0.38
    // * 600 = 228, and the limit is 300 - reach - 6 - 30. Reach 36 gives exactly 228, 40 gives 224
    // and 72 gives 192; a negative reach counts as 0.
    const struct {
        float reach, y;
    } cases[] = {{0.0f, 228.0f}, {36.0f, 228.0f}, {40.0f, 224.0f}, {72.0f, 192.0f}, {-10.0f, 228.0f}};
    for (const auto& c : cases) {
        const float y = BannerLayouts::CompanionTopY(m, l, c.reach);
        EXPECT_FLOAT_EQ(y, c.y) << "reach " << c.reach;
        EXPECT_LE(y + l.sC / 2, 300.0f - std::max(c.reach, 0.0f) - 6.0f + 0.01f) << "reach " << c.reach;
    }
    // In landscape the portrait shows at the banner's scale: the banner rises as far as that
    // smaller portrait allows, but no further.
    CanvasMetrics wide = Metrics(1536, 648, false);
    const BannerLayout w = BannerLayouts::Companion(wide);
    ASSERT_FLOAT_EQ(w.showScale, 0.35f);
    // Half of this shown size, not of the full portrait, is taken off 324 - 43.2 - 6.48 = 274.32.
    // With no reach the usual 0.38 * 648 = 246.24 is the ceiling.
    const float shown = w.sC * w.showScale;
    EXPECT_FLOAT_EQ(BannerLayouts::CompanionTopY(wide, w, 43.2f), 324.0f - 43.2f - 6.48f - shown / 2);
    EXPECT_FLOAT_EQ(BannerLayouts::CompanionTopY(wide, w, 0.0f), 0.38f * 648.0f);
}

TEST(BannerLayout, CompanionTextBoxByLines) {
    const BannerLayout l = BannerLayouts::Companion(Metrics(400, 600, true));  // 300 x 50
    // On a banner 50 high, the text box is 18 high for one line, 36 for two and 25 for an
    // expression: 0.36, 0.72 and 0.5 of the height.
    const BannerTextBox one = BannerLayouts::CompanionText(l, true, BannerLines::One);
    EXPECT_FLOAT_EQ(one.wT, 246.0f);
    EXPECT_FLOAT_EQ(one.hT, 18.0f);
    EXPECT_FLOAT_EQ(one.xT, 9.0f);
    EXPECT_FLOAT_EQ(BannerLayouts::CompanionText(l, false, BannerLines::Two).wT, 237.0f);
    EXPECT_FLOAT_EQ(BannerLayouts::CompanionText(l, true, BannerLines::Two).hT, 36.0f);
    EXPECT_FLOAT_EQ(BannerLayouts::CompanionText(l, true, BannerLines::Expression).hT, 25.0f);
}

// The width is 0.82 of the canvas in portrait, 0.6 on a landscape phone and 0.4 on a landscape
// desktop. The two landscape cases share one size, so only the mobile flag parts 480 from 320.
TEST(BannerLayout, CitizenBannerByOrientationAndPlatform) {
    struct Case {
        const char* name;
        CanvasMetrics m;
        float wB, hB, xB;
    } const cases[] = {
        {"portrait", Metrics(400, 800, true), 328, 328 / 4.5f, 34},
        {"landscape phone", Metrics(800, 400, true), 480, 480 / 8.5f, 160},
        {"landscape desktop", Metrics(800, 400, false), 320, 320 / 10.5f, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BannerLayout l = BannerLayouts::Npc(c.m);
        EXPECT_FLOAT_EQ(l.wB, c.wB);
        EXPECT_FLOAT_EQ(l.hB, c.hB);
        EXPECT_FLOAT_EQ(l.xB, c.xB);
        EXPECT_FLOAT_EQ(BannerLayouts::NpcText(l, BannerLines::One).wT, 0.9f * c.wB);
    }
}

// One line holds up to 25 units, and the 26th moves the text to two. The accented letter takes two
// bytes but one UTF-16 unit, so counting bytes would wrongly put the third case on two lines.
// Empty text counts as one line.
TEST(BannerLayout, LinesCountUtf16UnitsNotBytes) {
    struct Case {
        std::string text;
        BannerLines lines;
    } const cases[] = {
        {std::string(25, 'a'), BannerLines::One},
        {std::string(26, 'a'), BannerLines::Two},
        // 25 characters, 30 bytes.
        {"\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1" + std::string(20, 'a'), BannerLines::One},
        {"", BannerLines::One},
    };
    for (const auto& c : cases) EXPECT_EQ(BannerLayouts::LinesByLength(c.text), c.lines) << c.text;
}

}  // namespace
