// The xylophone game in the game's executable on an X server, opened by its scene name: the
// shot, once the first note was asked and a bar pressed, shows the eight coloured bars with
// their labels, the note's yellow 3D letters above them and the spectrum along the bottom.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kXylophoneRoad = R"(timeout 60
wait 9
tap xylophone_bar_03
wait 0.15
shot xylophone.png
quit
)";

float Distance(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class XylophoneWindowTest : public testsupport::WindowGameTest {};

TEST_F(XylophoneWindowTest, EightColouredBarsUnderTheNotesYellowLetters) {
    run.KeepShotsBeside("xylophone");
    const testsupport::GameRunResult r = run.Play(kXylophoneRoad, {"--scene", "K5_LML_XMN", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("xylophone.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    auto saturated = [](const engine::Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f;
    };
    // Pixels count from the bottom. Across the bars' middle: eight runs of one saturated
    // colour each, every one another colour.
    const int row = static_cast<int>(h * 0.39f);
    std::vector<engine::Color> runs;
    int length = 0;
    engine::Color shade;
    for (int x = 0; x <= w; ++x) {
        const engine::Color c = x < w ? shot.GetPixel(x, row) : engine::Color(1, 1, 1, 1);
        if (x < w && saturated(c) && (length == 0 || Distance(c, shade) < 0.2f)) {
            if (length++ == 0) shade = c;
            continue;
        }
        if (length >= 20) runs.push_back(shade);
        length = 0;
        if (x < w && saturated(c)) {
            shade = c;
            length = 1;
        }
    }
    ASSERT_EQ(runs.size(), 8u) << "not eight bars across the middle";
    for (size_t i = 0; i < runs.size(); ++i)
        for (size_t j = i + 1; j < runs.size(); ++j) EXPECT_GT(Distance(runs[i], runs[j]), 0.15f) << i << " " << j;
    // The labels: dark letters on the bars' near ends.
    int dark = 0, yellow = 0, spectrum = 0;
    for (int y = static_cast<int>(h * 0.25f); y < static_cast<int>(h * 0.4f); ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            dark += c.r < 0.35f && c.g < 0.35f && c.b < 0.4f;
        }
    EXPECT_GT(dark, 300) << "no labels on the bars";
    // The note's 3D letters: yellow above the xylophone.
    for (int y = static_cast<int>(h * 0.6f); y < static_cast<int>(h * 0.92f); ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            yellow += c.r > 0.85f && c.g > 0.7f && c.b < 0.35f;
        }
    EXPECT_GT(yellow, 3000) << "no yellow letters";
    // The spectrum: violet bands along the bottom while the pressed bar sounds.
    for (int y = 0; y < static_cast<int>(h * 0.12f); ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            spectrum += c.r > 0.75f && c.g < 0.5f && c.b > 0.8f;
        }
    EXPECT_GT(spectrum, 300) << "no spectrum";
}

}  // namespace
