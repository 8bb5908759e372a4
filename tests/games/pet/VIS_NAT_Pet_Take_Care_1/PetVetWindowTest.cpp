// Care at the vet in the game's executable on an X server, opened by its scene name: the
// first round shows the pet on the table between the two columns of part labels, and the
// green row of names to drag along the bottom, the companion whole in the lower left corner,
// and the host's exit button and the top left label clear of the banner; the right name
// dragged brings the close-up (the close-up camera's picture in its frame).
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kVetRoad = R"(timeout 40
wait 8
shot vet.png
drag 0.284 0.796 0.875 0.45 0.6
wait 3.2
shot closeup.png
quit
)";

class PetVetWindowTest : public testsupport::WindowGameTest {};

TEST_F(PetVetWindowTest, TheFirstRoundShowsThePetItsPartLabelsAndTheNames) {
    run.KeepShotsBeside("vet");
    const testsupport::GameRunResult r =
        run.Play(kVetRoad, {"--scene", "VIS_NAT_Pet_Take_Care_1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("vet.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    auto count = [&](int cx, int cy, int hw, int hh, auto test) {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(shot.GetPixel(x, shot.height() - 1 - y));
        return n;
    };
    auto white = [](const engine::Color& c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; };
    auto green = [](const engine::Color& c) { return c.g > 0.6f && c.r < 0.15f && c.b > 0.35f && c.b < 0.6f; };
    auto fur = [](const engine::Color& c) { return c.r > 0.7f && c.g > 0.35f && c.g < 0.8f && c.b < 0.45f; };

    // Three part labels at the left, two at the right, white with their names.
    for (int y : {245, 360, 475}) EXPECT_GT(count(160, y, 90, 20, white), 4000) << "no left label at y " << y;
    for (int y : {245, 360}) EXPECT_GT(count(1120, y, 90, 20, white), 4000) << "no right label at y " << y;
    // Five green names in two rows along the bottom.
    for (int x : {364, 640, 916}) EXPECT_GT(count(x, 637, 100, 20, green), 4000) << "no name at x " << x;
    for (int x : {364, 640}) EXPECT_GT(count(x, 739, 100, 20, green), 4000) << "no name at x " << x;
    // The pet between the columns.
    EXPECT_GT(count(640, 300, 150, 150, fur), 8000) << "no pet";
    // The host's exit button at the top left is not covered by the banner's portrait.
    auto red = [](const engine::Color& c) { return c.r > 0.78f && c.g < 0.35f && c.b < 0.4f; };
    EXPECT_GT(count(40, 40, 32, 32, red), 80) << "the exit button is covered";
    // The companion stands whole in the lower left corner, not cut by the screen's edge.
    auto companion = [](const engine::Color& c) { return c.b > 0.78f && c.r < 0.6f && c.g > 0.47f && c.g < 0.82f; };
    EXPECT_EQ(count(2, 620, 2, 170, companion), 0) << "the companion is cut by the left edge";
    EXPECT_GT(count(130, 650, 110, 140, companion), 6000) << "no companion at the lower left";
    // The banner's portrait, at the banner's scale, leaves the top left label (white with its
    // dark name) uncovered.
    EXPECT_LT(count(160, 245, 90, 20, companion), 40) << "the portrait covers the top left label";

    // After the right name: the close-up of the pet inside the white frame, not a white box.
    engine::Texture2D close = run.Shot("closeup.png");
    int inside = 0;
    for (int y = 230; y <= 420; y += 2)
        for (int x = 470; x <= 810; x += 2) inside += !white(close.GetPixel(x, close.height() - 1 - y));
    EXPECT_GT(inside, 8000) << "the close-up is an empty frame";
}

}  // namespace
