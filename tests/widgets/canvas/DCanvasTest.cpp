/*
 * Paints on small canvases with a pen or brush and reads the pixel buffer back to check coverage,
 * scoring and history. MakeCanvas sizes the buffer and then sets the pen. Strokes go in through
 * DrawLine, or through BeginBrushStroke followed by NextBrushStroke, and At reads single pixels.
 * CreateTester limits painting to a template and starts the count that getEval turns into a share.
 * SaveState has to come before a stroke, because it stores the picture that Undo brings back.
 */
#include "widgets/canvas/DCanvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

// The colour channels count in comparisons, so an erased pixel, which keeps its blue, does not
// equal this value although it is just as transparent.
constexpr Rgba32 CLEAR{255, 255, 255, 0};
// No test sets a drawing colour, so this is the one a fresh canvas paints with.
constexpr Rgba32 BLUE{0, 0, 255, 255};

// A canvas whose pen has radius `radius` (the pen's width is twice its first size).
DCanvas MakeCanvas(int w, int h, int radius) {
    DCanvas c;
    c.Resize(w, h);
    // The integer halving suits even radii: 10 gives a first size of 5 and a width of 10, while 5
    // would give 2 and a width of 4.
    c.pen.emplace(radius / 2, radius / 2, 1.0f);
    return c;
}

// Pixels are stored row by row, so (1, 1) on a canvas 20 wide is index 21. The range is not
// checked, and the result refers into the canvas, so copy it where later strokes may change the
// pixel.
const Rgba32& At(const DCanvas& c, int x, int y) { return c.pixels[static_cast<size_t>(x + y * c.w)]; }

TEST(DCanvasTest, ADotOfRadiusTenIsSolidInsideAndSoftOnItsEdge) {
    DCanvas c = MakeCanvas(40, 40, 10);
    ASSERT_EQ(c.pen->w, 10);
    c.DrawLine(20, 20, 20, 20);
    int solid = 0, soft = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Distances run from pixel centres to the dot's centre, which lies on a pixel corner.
            // The soft band is one pixel wide, from 9.5 to 10.5, around the radius of 10.
            const float d = std::hypot(x + 0.5f - 20.0f, y + 0.5f - 20.0f);
            const Rgba32& p = At(c, x, y);
            if (d <= 9.5f) {
                EXPECT_EQ(p, BLUE) << x << "," << y;
                ++solid;
            } else if (d < 10.5f) {
                EXPECT_GT(p.a, 0) << x << "," << y;
                EXPECT_LT(p.a, 255) << x << "," << y;
                ++soft;
            } else {
                EXPECT_EQ(p, CLEAR) << x << "," << y;
            }
        }
    // Both counts come from the distances, not from the paint: they make sure the solid and soft
    // branches above really ran. The areas are about 283 and 63 pixels.
    EXPECT_GT(solid, 250);
    EXPECT_GT(soft, 40);
    EXPECT_TRUE(c.err) << "without a template no line counts as on it";
}

// A 20 x 20 template whose right half (x >= 10) is opaque.
engine::Texture2D RightHalf() {
    engine::Texture2D t(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) t.SetPixel(x, y, engine::Color::black());
    return t;
}

TEST(DCanvasTest, TemplateLinesPaintOnlyTheTemplateAndCountEachPixelOnce) {
    DCanvas c = MakeCanvas(20, 20, 2);
    c.DrawLine(1, 1, 1, 1);  // painted before: CreateTester clears it
    c.CreateTester(RightHalf());
    // Ten opaque columns of 20 rows.
    EXPECT_EQ(c.valid_c, 200);
    EXPECT_EQ(At(c, 1, 1), CLEAR);

    c.DrawLine(3, 2, 3, 18);
    // With radius 2 the line at x = 3 ends near x = 5.5, well short of the template at 10.
    EXPECT_TRUE(c.err);
    EXPECT_EQ(c.valid_pixels, 0);
    for (const auto& p : c.pixels) EXPECT_EQ(p, CLEAR);

    c.DrawLine(8.5f, 2, 8.5f, 18);  // reaches x = 10 by its soft edge
    EXPECT_FALSE(c.err);
    const int touched = c.valid_pixels;
    EXPECT_GT(touched, 0);
    // Column 8 lies right on the line yet stays clear. Column 10 has its centre at 10.5, 2 px from
    // the line, inside the soft band of 1.5 to 2.5.
    EXPECT_EQ(At(c, 8, 10), CLEAR) << "outside the template nothing is painted";
    EXPECT_NE(At(c, 10, 10), CLEAR);

    c.DrawLine(8.5f, 2, 8.5f, 18);
    EXPECT_EQ(c.valid_pixels, touched) << "a pixel painted twice counts once";
    EXPECT_FLOAT_EQ(c.getEval(), static_cast<float>(touched) / 200.0f);
}

TEST(DCanvasTest, EvalWithoutTemplatePixelsIsZero) {
    DCanvas c = MakeCanvas(8, 8, 2);
    // An unguarded 0 / 0 would give NaN, which is not equal to 0, so this comparison would fail.
    EXPECT_EQ(c.getEval(), 0.0f);
    c.CreateTester(engine::Texture2D(4, 4));  // all clear
    EXPECT_EQ(c.valid_c, 0);
    c.DrawLine(4, 4, 4, 4);
    EXPECT_EQ(c.getEval(), 0.0f);
}

TEST(DCanvasTest, HistoryStepsBackAndForth) {
    DCanvas c = MakeCanvas(10, 10, 2);
    const auto blank = c.pixels;
    c.SaveState();
    c.DrawLine(5, 5, 5, 5);
    const auto stroked = c.pixels;
    ASSERT_NE(stroked, blank);
    // The rows run in sequence on one canvas, so their order matters. A repeated Undo or Redo with
    // nothing left changes neither picture nor flags, and InitHistory drops both directions but
    // keeps the picture.
    struct Step {
        void (DCanvas::*op)();
        const DCanvas::Buffer* picture;
        bool canUndo, canRedo;
    } steps[] = {
        {&DCanvas::Undo, &blank, false, true},   {&DCanvas::Undo, &blank, false, true},
        {&DCanvas::Redo, &stroked, true, false}, {&DCanvas::Redo, &stroked, true, false},
        {&DCanvas::Undo, &blank, false, true},   {&DCanvas::InitHistory, &blank, false, false},
        {&DCanvas::Redo, &blank, false, false},  {&DCanvas::Undo, &blank, false, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        (c.*s.op)();
        EXPECT_EQ(c.pixels, *s.picture) << "step " << i;
        EXPECT_EQ(c.canUndo, s.canUndo) << "step " << i;
        EXPECT_EQ(c.canRedo, s.canRedo) << "step " << i;
        ++i;
    }
}

TEST(DCanvasTest, HistoryKeepsMaxUndoPicturesAndRecyclesTheOldest) {
    DCanvas c = MakeCanvas(10, 10, 2);
    std::vector<DCanvas::Buffer> pictures;
    for (int k = 0; k < 7; ++k) {
        // Entry k is the canvas before stroke k, the same picture SaveState stores next.
        pictures.push_back(c.pixels);
        c.SaveState();
        c.DrawLine(static_cast<float>(k), 5, static_cast<float>(k), 5);
        EXPECT_LE(c.hundo.size(), 4u);
        EXPECT_LE(c.hundo.size() + c.hredo.size() + c.hpool.size(), 5u) << "buffers are reused, not added";
    }
    // Seven saves with room for four leave pictures 3 to 6, which come back newest first.
    for (int k = 6; k >= 3; --k) {
        ASSERT_TRUE(c.canUndo);
        c.Undo();
        EXPECT_EQ(c.pixels, pictures[static_cast<size_t>(k)]);
    }
    EXPECT_FALSE(c.canUndo) << "older pictures went back to the pool";
}

TEST(DCanvasTest, BrushFadesOnlyFarAlongAndErases) {
    DCanvas c = MakeCanvas(60, 20, 4);
    c.brushNoise = 0.0f;
    c.BeginBrushStroke(10, 10);
    EXPECT_EQ(c.brushPattern.size(), 25u);
    std::fill(c.brushPattern.begin(), c.brushPattern.end(), 0.5f);
    c.NextBrushStroke(30, 10);
    EXPECT_EQ(At(c, 20, 10), BLUE) << "20 px times 0.0001 is far below the pattern value";
    EXPECT_TRUE(c.brushStart);
    EXPECT_FLOAT_EQ(c.brushL, 20.0f);

    c.brushL = 10000.0f;  // as if thousands of pixels were drawn: s = 1, factor 0.5
    c.NextBrushStroke(50, 10);
    // The first stroke ended at x = 30 with radius 4, so the alpha here comes from the faded
    // stroke alone: 255 times 0.5 is about 127.
    const Rgba32 faded = At(c, 40, 10);
    EXPECT_NEAR(faded.a, 127, 2);

    c.eraserMode = true;
    c.BeginBrushStroke(20, 10);
    c.NextBrushStroke(40, 10);
    EXPECT_EQ(At(c, 20, 10).a, 0);
    EXPECT_EQ(At(c, 30, 10).b, 255) << "the eraser leaves the colour";
    EXPECT_EQ(At(c, 30, 10).a, 0);
}

TEST(DCanvasTest, ABrushOfRadiusZeroPaintsAsRadiusOne) {
    DCanvas c;
    c.Resize(10, 10);
    c.pen.emplace(0, 0, 1.0f);
    c.brushNoise = 0.0f;
    c.BeginBrushStroke(2, 5);
    std::fill(c.brushPattern.begin(), c.brushPattern.end(), 1.0f);
    c.NextBrushStroke(8, 5);
    EXPECT_GT(At(c, 5, 5).a, 0);
    // This pixel's centre is 3.5 px from the line, out of reach of radius 1.
    EXPECT_EQ(At(c, 5, 8), CLEAR);
}

TEST(DCanvasTest, PenMaskFallsOffLinearlyWithSoftnessOne) {
    DPen pen(5, 5, 1.0f);
    ASSERT_EQ(pen.w, 10);
    ASSERT_EQ(pen.pixels.size(), 100u);
    EXPECT_EQ(pen.pixels[0], 0.0f) << "the corner is outside the circle";
    // Columns 0 to 9 map to -1 to 1, so column 4 is at -0.111. On the diagonal that is 0.157 from
    // the centre, and the mask value is about 0.843.
    const float x = 4.0f / 9.0f * 2.0f - 1.0f;  // column 4 of 10
    EXPECT_NEAR(pen.pixels[4 + 4 * 10], 1.0f - std::sqrt(2.0f * x * x), 1e-5f);
    EXPECT_TRUE(DPen(0, 0, 1.0f).pixels.empty());
}

TEST(DCanvasTest, HashStaysInTheUnitRange) {
    for (float v : {-1000.5f, -1.0f, 0.0f, 0.3f, 7.0f, 12345.6f}) {
        const float r = DCanvas::rand({v, v * 0.5f});
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
        const float n = DCanvas::noise({v, v});
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
    EXPECT_FLOAT_EQ(DCanvas::dis32({0, 0, 0, 0}, {3, 4, 0, 0}), 5.0f);
}

}  // namespace
}  // namespace vandoria
