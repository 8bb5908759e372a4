// The chromatic circle in the game's executable on an X server, opened by its scene name. A
// person who cannot see which colours went tries every button on every gap: three turns of
// one colour are played so, and the shot shows the fourth turn with two gaps gone and its
// four buttons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the board's centre stands 200 units left of the middle and 20 below; the
// gaps 170 units from it, the first at the top and clockwise. The buttons' panel stands
// 330 right and 20 below the middle: three buttons 140 apart, or four 150 apart in a square.
constexpr float kBoardX = -200, kBoardY = -20, kPanelX = 330, kPanelY = -20;

struct Unit {
    float x, y;
};
Unit GapAt(int i) {
    const float a = (90.0f - 45.0f * i) * 3.14159265f / 180.0f;
    return {kBoardX + 170.0f * std::cos(a), kBoardY + 170.0f * std::sin(a)};
}
std::string Fraction(Unit u) {
    char s[48];
    std::snprintf(s, sizeof s, "%.4f %.4f", (640.0f + u.x) / 1280.0f, (400.0f - u.y) / 800.0f);
    return s;
}

std::string Script() {
    const std::vector<Unit> three{{kPanelX - 140, kPanelY}, {kPanelX, kPanelY}, {kPanelX + 140, kPanelY}};
    std::string s = "timeout 40\n";
    for (int turn = 0; turn < 3; ++turn) {
        s += "tap ThreeButtonsValuesButton0\nwait 0.6\n";
        for (int gap = 0; gap < 8; ++gap)
            for (const Unit& b : three) s += "drag " + Fraction(b) + " " + Fraction(GapAt(gap)) + " 0.15\n";
        s += "tap NextButton\n";
    }
    s += "tap FourButtonsValuesButton0\nwait 0.8\nshot turn.png\nquit\n";
    return s;
}

// The eight colours in the order of their gaps.
const float kColours[8][3] = {{240, 199, 96}, {251, 174, 100}, {250, 116, 120}, {221, 153, 251},
                              {82, 146, 241}, {53, 202, 146},  {111, 238, 89},  {181, 219, 104}};

// The colour of the eight a pixel shows, or -1 when it shows none of them.
int ColourOf(const engine::Color& c) {
    for (int i = 0; i < 8; ++i)
        if (std::abs(c.r * 255 - kColours[i][0]) + std::abs(c.g * 255 - kColours[i][1]) +
                std::abs(c.b * 255 - kColours[i][2]) <
            30)
            return i;
    return -1;
}

class ChromaticWindowTest : public testsupport::WindowGameTest {};

TEST_F(ChromaticWindowTest, TheFourthTurnShowsTwoGapsGoneAndFourButtonsHoldingTheirColours) {
    run.KeepShotsBeside("chromatic");
    const testsupport::GameRunResult r = run.Play(Script(), {"--scene", "K5_MVL_VCR", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("turn.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom; the canvas is 1280 x 800 units over the window.
    auto at = [&](Unit u) {
        return shot.GetPixel(static_cast<int>(w / 2 + u.x * w / 1280.0f), static_cast<int>(h / 2 + u.y * h / 800.0f));
    };
    // Six gaps show their own colour; two show the pale empty slot.
    std::vector<int> gone;
    for (int i = 0; i < 8; ++i) {
        const engine::Color c = at(GapAt(i));
        if (ColourOf(c) == i) continue;
        EXPECT_GT(std::min({c.r, c.g, c.b}), 0.9f) << "gap " << i << " shows neither its colour nor its slot";
        gone.push_back(i);
    }
    ASSERT_EQ(gone.size(), 2u);
    // Between the gaps the colour circle is faded away: the white board shows.
    const engine::Color between =
        at({kBoardX + 200.0f * std::cos(3.14159265f * 0.375f), kBoardY + 200.0f * std::sin(3.14159265f * 0.375f)});
    EXPECT_GT(std::min({between.r, between.g, between.b}), 0.85f) << "the circle still tells the colours";
    // Four buttons of four different colours, the two gone colours among them.
    const std::vector<Unit> four{{kPanelX - 75, kPanelY + 75},
                                 {kPanelX + 75, kPanelY + 75},
                                 {kPanelX - 75, kPanelY - 75},
                                 {kPanelX + 75, kPanelY - 75}};
    std::vector<int> shown;
    for (const Unit& b : four) {
        const int colour = ColourOf(at({b.x, b.y - 15}));
        EXPECT_GE(colour, 0) << "a button without a colour at " << b.x << ", " << b.y;
        shown.push_back(colour);
    }
    for (int g : gone) EXPECT_NE(std::find(shown.begin(), shown.end(), g), shown.end()) << "no button for gap " << g;
}

}  // namespace
