// Connect emotions in the game's executable on an X server, opened by its scene name: two
// boards of faces are played by drawing every line from the left points to the right ones
// (the wrong ones go), then on the first symbols board the top left point is drawn to each
// right point in turn, so exactly one pair is joined, and the shot shows that board.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the points stand 215 left and right of the middle, the rows 110 above, 60
// and 230 below it; the holders 380 left and right.
// Every line from each left point to each right one, in rows from the top.
std::string EveryLine() {
    const char* rows[3] = {"0.3625", "0.575", "0.7875"};
    std::string out;
    for (const char* from : rows)
        for (const char* to : rows) out += std::string("drag 0.332 ") + from + " 0.668 " + to + " 0.3\nwait 0.1\n";
    return out;
}

const std::string kConnectRoad = "timeout 60\n"
                                 "expect log <K7_LIA_CFE> board 1 ready\nwait 0.2\n" +
                                 EveryLine() +
                                 "expect log Current level repeats: 0\n"
                                 "expect log <K7_LIA_CFE> board 2 ready\nwait 0.2\n" +
                                 EveryLine() + R"(expect log LEVEL UP
expect log <K7_LIA_CFE> board 3 ready
wait 0.2
drag 0.332 0.3625 0.668 0.3625 0.3
wait 0.1
drag 0.332 0.3625 0.668 0.575 0.3
wait 0.1
drag 0.332 0.3625 0.668 0.7875 0.6
wait 2.5
shot symbols.png
quit
)";

class ConnectWindowTest : public testsupport::WindowGameTest {};

TEST_F(ConnectWindowTest, TheSymbolsBoardShowsOneLineInItsLevelsColourAndASymbolInEachHolder) {
    run.KeepShotsBeside("connect");
    const testsupport::GameRunResult r = run.Play(kConnectRoad, {"--scene", "K7_LIA_CFE", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("symbols.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom; the canvas is 1280 x 800 units over the window.
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    auto near = [](engine::Color c, float r, float g, float b) {
        return std::abs(c.r - r) < 0.08f && std::abs(c.g - g) < 0.08f && std::abs(c.b - b) < 0.08f;
    };
    // The second level's lilac ground.
    EXPECT_TRUE(near(at(0, -360), 0xE4 / 255.0f, 0xE8 / 255.0f, 1.0f)) << "not the symbols board's ground";

    // One line, in the odd levels' blue, from the top left point to one right point: sampled
    // on the line between the two points' middles, clear of their discs. Which right point
    // holds the top left's pair is the game's shuffle.
    const float rows[3] = {110, -60, -230};
    int lines = 0;
    for (float y : rows) {
        int blue = 0;
        for (int i = 0; i < 20; ++i) {
            const float k = 0.15f + 0.7f * i / 19.0f;
            blue += near(at(-215 + 430 * k, 110 + (y - 110) * k), 0x6C / 255.0f, 0x7E / 255.0f, 1.0f);
        }
        if (blue >= 18)
            ++lines;
        else
            EXPECT_LE(blue, 3) << "a part of a line toward the row at " << y;
    }
    EXPECT_EQ(lines, 1);

    // Each right holder: a white button with its symbol drawn inside.
    for (float y : rows) {
        int white = 0, drawn = 0;
        for (float ux = 335; ux <= 425; ux += 2)
            for (float uy = y - 45; uy <= y + 45; uy += 2) {
                const engine::Color c = at(ux, uy);
                if (c.r > 0.97f && c.g > 0.97f && c.b > 0.97f)
                    ++white;
                else if (std::min({c.r, c.g, c.b}) < 0.75f)
                    ++drawn;
            }
        EXPECT_GT(white, 300) << "no button in the holder at " << y;
        EXPECT_GT(drawn, 60) << "no symbol in the holder at " << y;
    }
    // And the left holders their faces: skin, warm.
    for (float y : rows) {
        int skin = 0;
        for (float ux = -420; ux <= -340; ux += 4)
            for (float uy = y - 40; uy <= y + 40; uy += 4) {
                const engine::Color c = at(ux, uy);
                skin += c.r > 0.75f && c.g > 0.55f && c.b < 0.6f;
            }
        EXPECT_GT(skin, 150) << "no face in the left holder at " << y;
    }
}

}  // namespace
