// Template painting in the game's executable on an X server, opened by its scene name: the
// blank page tapped, a black stroke with the brush, a green one with the wide brush after a
// pick on the colour strip, then an erased band across both, then the camera; the shot shows
// the two colours on the white sheet, cut by the band, and the gallery holds the picture.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the view stores a screen of 560 x 350: the first selector's rows are 560
// wide from 70 below the top, so the blank page's card is centred 140 left of the middle,
// 252 from the top. The tool bar's buttons are 110 apart from x 310 at 78 above the bottom,
// the strip 160 above the bottom, the sheet from 112 to 650 from the top.
constexpr const char* kPaintingRoad = R"(timeout 40
wait 8
shot selector.png
tap 0.3906 0.315
wait 3
drag 0.15 0.3125 0.85 0.3125 0.8
wait 0.3
tap 0.5859 0.9025
wait 0.5
tap 0.434 0.8
wait 0.3
tap 0.3281 0.9025
wait 0.5
drag 0.15 0.5625 0.85 0.5625 0.8
wait 0.3
tap 0.5 0.9025
wait 0.5
drag 0.5 0.2 0.5 0.75 0.8
wait 1
tap 0.7578 0.9025
wait 1.5
shot painted.png
quit
)";

class PaintingWindowTest : public testsupport::WindowGameTest {};

TEST_F(PaintingWindowTest, TwoStrokesOfTwoColoursAndAnErasedBandShowOnTheSheet) {
    run.KeepShotsBeside("painting");
    const testsupport::GameRunResult r = run.Play(kPaintingRoad, {"--scene", "K5_GME_PMC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0);

    // The first selector: cards on the cream back, the artwork folder's red bar right of the
    // blank page.
    engine::Texture2D selector = run.Shot("selector.png");
    ASSERT_GT(selector.width(), 0);
    {
        const int w = selector.width(), h = selector.height();
        const engine::Color card = selector.GetPixel(500 * w / 1280, h - 1 - 200 * h / 800);
        EXPECT_GT(std::min({card.r, card.g, card.b}), 0.95f) << "no white card for the blank page";
        int red = 0;
        for (int y = 445; y < 500; y += 2) {
            const engine::Color c = selector.GetPixel(780 * w / 1280, h - 1 - y * h / 800);
            red += c.r > 0.8f && c.g < 0.6f;
        }
        EXPECT_GT(red, 5) << "no name bar on the artwork folder";
    }

    engine::Texture2D shot = run.Shot("painted.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // A point given from the top left of a 1280 x 800 window.
    auto at = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(x * w / 1280.0f), static_cast<int>(h - 1 - y * h / 800.0f));
    };
    auto dark = [](engine::Color c) { return std::max({c.r, c.g, c.b}) < 0.3f; };
    auto green = [](engine::Color c) { return c.g > c.r + 0.25f && c.g > c.b + 0.15f; };
    auto white = [](engine::Color c) { return std::min({c.r, c.g, c.b}) > 0.93f; };
    int black = 0, greens = 0, cut = 0, sheet = 0;
    for (float x = 260; x <= 1020; x += 4) {
        const bool inBand = x > 600 && x < 680;
        if (!inBand) {
            black += dark(at(x, 250));
            greens += green(at(x, 450));
        }
    }
    for (float y : {250.0f, 450.0f}) cut += white(at(640, y));
    for (float x = 260; x <= 1020; x += 4) sheet += white(at(x, 350));
    EXPECT_GT(black, 100) << "no black stroke";
    EXPECT_GT(greens, 100) << "no green stroke";
    EXPECT_EQ(cut, 2) << "the eraser's band is not clear";
    EXPECT_GT(sheet, 150) << "no white sheet between the strokes";

    // The camera saved the picture in the data folder's gallery album.
    int saved = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(run.dataFolder + "/Gallery/Corvane", ec))
        saved += e.path().extension() == ".png" && e.path().filename().string().rfind("corvane_draw_", 0) == 0;
    EXPECT_EQ(saved, 1) << "no picture in the gallery";
}

}  // namespace
