// The melody game in the game's executable on an X server, opened by its scene name: the
// list of three melodies with their icons, titles and achievements; then, once one is
// chosen, its sample's circles over the xylophone.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kMelodyRoad = R"(timeout 90
wait 7
shot list.png
tap 0.5 0.57
wait 12
shot sample.png
quit
)";

struct Counts {
    int white = 0, dark = 0, violet = 0, bars = 0;
};

// Counts kinds of pixels in rows y0..y1 (from the bottom) and columns x0..x1.
Counts Count(const engine::Texture2D& shot, int x0, int x1, int y0, int y1) {
    Counts c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            c.white += p.r > 0.97f && p.g > 0.97f && p.b > 0.97f;
            c.dark += p.r < 0.35f && p.g < 0.35f && p.b < 0.4f;
            c.violet += p.r > 0.75f && p.g < 0.45f && p.b > 0.85f;
            c.bars += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 0.4f;
        }
    return c;
}

class MelodyWindowTest : public testsupport::WindowGameTest {};

TEST_F(MelodyWindowTest, TheListOfThreeMelodiesThenTheSampleOverTheXylophone) {
    run.KeepShotsBeside("melody");
    const testsupport::GameRunResult r = run.Play(kMelodyRoad, {"--scene", "K5_LML_RMN1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D list = run.Shot("list.png");
    ASSERT_GT(list.width(), 0);
    const int w = list.width(), h = list.height();
    // Pixels count from the bottom. Three options, one under the other: a white plate, a
    // violet icon at its left, a dark title.
    for (float top : {0.57f, 0.73f, 0.885f}) {
        const int y = static_cast<int>(h * (1.0f - top));
        const Counts plate = Count(list, static_cast<int>(w * 0.25f), static_cast<int>(w * 0.85f), y - 30, y + 30);
        EXPECT_GT(plate.white, 10000) << "no plate at " << top;
        EXPECT_GT(plate.dark, 400) << "no title at " << top;
        const Counts icon = Count(list, static_cast<int>(w * 0.12f), static_cast<int>(w * 0.25f), y - 30, y + 30);
        EXPECT_GT(icon.violet, 1500) << "no icon at " << top;
    }

    engine::Texture2D sample = run.Shot("sample.png");
    ASSERT_GT(sample.width(), 0);
    // The circles' lane across the upper middle: white discs with dark labels.
    const Counts lane = Count(sample, 0, w, static_cast<int>(h * 0.5f), static_cast<int>(h * 0.62f));
    EXPECT_GT(lane.white, 8000) << "no circles";
    EXPECT_GT(lane.dark, 1000) << "no labels on the circles";
    // The xylophone's coloured bars in the lower part.
    const Counts xylophone = Count(sample, 0, w, 0, static_cast<int>(h * 0.4f));
    EXPECT_GT(xylophone.bars, 60000) << "no xylophone";
}

}  // namespace
