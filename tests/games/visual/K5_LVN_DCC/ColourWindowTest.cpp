// The right colour in the game's executable on an X server, opened by its scene name: each
// place a colour button can stand tapped (the right one locks the row), then one finger
// stroke across the picture; the shot shows paint inside the shape only and the bar's fill.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the row stands 290 units below the middle, 60 left: two or three buttons
// 240 apart.
constexpr const char* kColourRoad = R"(timeout 40
wait 10
tap 0.359 0.8625
wait 0.4
tap 0.547 0.8625
wait 0.4
tap 0.266 0.8625
wait 0.4
tap 0.453 0.8625
wait 0.4
tap 0.641 0.8625
wait 1
drag 0.30 0.45 0.61 0.45 0.8
wait 1.5
shot painted.png
quit
)";

class ColourWindowTest : public testsupport::WindowGameTest {};

TEST_F(ColourWindowTest, AStrokePaintsInsideTheShapeOnlyAndTheBarFills) {
    run.KeepShotsBeside("colour");
    const testsupport::GameRunResult r = run.Play(kColourRoad, {"--scene", "K5_LVN_DCC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("painted.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    // Along the stroke (40 units above the middle, across the drawing): some paint, and some
    // white sheet where the stroke left the shape.
    int paint = 0, sheet = 0;
    for (float ux = -260; ux <= 140; ux += 2) {
        const engine::Color c = at(ux, 40);
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        paint += hi - lo > 0.35f;
        sheet += lo > 0.95f;
    }
    EXPECT_GT(paint, 10) << "no paint along the stroke";
    EXPECT_GT(sheet, 10) << "paint outside the shape";
    // Off the stroke, inside the drawing, no paint yet.
    int offStroke = 0;
    for (float ux = -260; ux <= 140; ux += 2) {
        const engine::Color c = at(ux, 40 + 160);
        offStroke += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f;
    }
    EXPECT_LT(offStroke, paint) << "paint away from the stroke";
    // The bar, right: its green fill at the left end.
    const engine::Color fill = at(440 - 140, -120 + 300 / 1.45f);
    EXPECT_GT(fill.g, fill.r + 0.3f) << "no fill in the bar";
}

}  // namespace
