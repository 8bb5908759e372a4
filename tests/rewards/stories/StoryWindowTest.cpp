// A story page in the game's executable on an X server, opened by its scene name: begin
// tapped, the first page read out; the shot shows the page's picture, the keyword's mark in
// the text and the progress bar's fill.
#include <set>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPageRoad = R"(timeout 60
wait 2
shot title.png
tap ButtonBegin
wait 16
shot page.png
quit
)";

bool Near(const engine::Color& c, float r, float g, float b, float tolerance = 0.08f) {
    return std::abs(c.r - r) < tolerance && std::abs(c.g - g) < tolerance && std::abs(c.b - b) < tolerance;
}

class StoryWindowTest : public testsupport::WindowGameTest {};

TEST_F(StoryWindowTest, APageShowsItsPictureTheKeywordMarkAndTheBarFill) {
    run.KeepShotsBeside("story");
    const testsupport::GameRunResult r = run.Play(kPageRoad, {"--scene", "Story", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("page.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Rows counted from the top of the picture.
    auto at = [&](int px, int py) { return shot.GetPixel(px, h - 1 - py); };
    std::set<int> pictureColours;
    int mark = 0, fill = 0, ink = 0;
    for (int py = 0; py < h; py += 2)
        for (int px = 0; px < w; px += 2) {
            const engine::Color c = at(px, py);
            if (px < w / 2 && py > h / 5 && py < h * 3 / 4)
                pictureColours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 +
                                      static_cast<int>(c.b * 7));
            if (px > w / 2) {
                mark += Near(c, 1.0f, 0.9f, 0.5f, 0.12f);
                ink += c.r < 0.4f && c.g < 0.4f && c.b < 0.45f;
            }
            if (py > h - 40) fill += Near(c, 0.0f, 0.835f, 0.576f);
        }
    EXPECT_GT(pictureColours.size(), 6u) << "no page picture on the left";
    EXPECT_GT(mark, 200) << "no keyword mark in the text";
    EXPECT_GT(ink, 500) << "no text on the right";
    EXPECT_GT(fill, 100) << "the progress bar shows no fill";
}

}  // namespace
