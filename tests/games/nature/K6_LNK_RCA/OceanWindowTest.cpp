// The ocean in the game's executable on an X server, opened by its scene name and played by
// a script: after the intro's hand-over one bottle is dragged from the sea floor onto the
// basket; the shot, taken as it is collected, shows the basket's border in its highlight
// colour and the bottle above the basket.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// With the shared generator's default seed a pale plastic bottle lies at the lower left of
// the view once the camera has settled. The finger holds it over the basket until its depth
// is the basket's, then lets go: it sinks and is collected as it passes the basket's rim.
constexpr const char* kOceanRoad = R"(timeout 60
wait 16
shot floor.png
drag 0.1 0.88 0.5 0.62 0.4 hold
wait 0.6
release
expect log - Waste Collected: recycling_plastic_bottle_3(Clone)
shot collected.png
quit
)";

bool Near(const engine::Color& c, float r, float g, float b, float tolerance = 0.08f) {
    return std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
}

class OceanWindowTest : public testsupport::WindowGameTest {};

TEST_F(OceanWindowTest, ADraggedBottleLightsTheBasketBorderAsItComesIn) {
    run.KeepShotsBeside("ocean");
    const testsupport::GameRunResult r = run.Play(kOceanRoad, {"--scene", "K6_LNK_RCA"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D before = run.Shot("floor.png"), shot = run.Shot("collected.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom. The basket sits low in the middle, its border a band
    // along its top edge; sand and water around it.
    int border = 0, sand = 0, water = 0;
    for (int y = static_cast<int>(h * 0.28f); y < static_cast<int>(h * 0.36f); ++y)
        for (int x = static_cast<int>(w * 0.44f); x < static_cast<int>(w * 0.56f); ++x)
            border += Near(shot.GetPixel(x, y), 0.0f, 0.835f, 0.576f, 0.12f);
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const engine::Color c = shot.GetPixel(x, y);
            sand += Near(c, 0xE8 / 255.0f, 0xD2 / 255.0f, 0x9A / 255.0f, 0.12f);
            water += c.b > 0.5f && c.r < 0.25f;
        }
    EXPECT_GT(border, 150) << "the basket border is not lit";
    EXPECT_GT(sand, 2000) << "no sea floor";
    EXPECT_GT(water, 2000) << "no water above the sea floor";
    // The bottle, pale green, just above the basket now, and gone from the sea floor.
    auto bottle = [&](const engine::Texture2D& t, float x0, float x1, float y0, float y1) {
        int n = 0;
        for (int y = static_cast<int>(h * y0); y < static_cast<int>(h * y1); ++y)
            for (int x = static_cast<int>(w * x0); x < static_cast<int>(w * x1); ++x)
                n += Near(t.GetPixel(x, y), 0x7F / 255.0f, 0xE0 / 255.0f, 0xB0 / 255.0f, 0.16f);
        return n;
    };
    EXPECT_GT(bottle(shot, 0.42f, 0.58f, 0.30f, 0.48f), 40) << "no bottle above the basket";
    EXPECT_GT(bottle(before, 0.05f, 0.35f, 0.0f, 0.4f), 200) << "no bottle on the sea floor before the drag";
    EXPECT_LT(bottle(shot, 0.05f, 0.35f, 0.0f, 0.4f), 40) << "the bottle stayed on the sea floor";
}

}  // namespace
