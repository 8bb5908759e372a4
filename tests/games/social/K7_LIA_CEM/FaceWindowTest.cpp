// Create-a-face in the game's executable on an X server, opened by its scene name: the first
// shot shows the empty face outline and the row of face halves; then each of the three halves
// is dragged onto the top outline and onto the bottom one (a wrong one goes home), and the
// second shot shows the face built.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// On 1280 x 800 the row's three items stand 195 units apart, 300 below the middle; the
// outline's halves 170 left, 132 above and 32 below it.
constexpr const char* kFaceRoad = R"(timeout 40
wait 9
shot face.png
drag 0.348 0.875 0.367 0.335 0.4
wait 0.6
drag 0.5 0.875 0.367 0.335 0.4
wait 0.6
drag 0.652 0.875 0.367 0.335 0.4
wait 0.6
drag 0.348 0.875 0.367 0.54 0.4
wait 0.6
drag 0.5 0.875 0.367 0.54 0.4
wait 0.6
drag 0.652 0.875 0.367 0.54 0.4
wait 2
shot built.png
quit
)";

class FaceWindowTest : public testsupport::WindowGameTest {};

TEST_F(FaceWindowTest, TheFaceOutlineAndItsRowOfHalvesAreDrawn) {
    run.KeepShotsBeside("face");
    const testsupport::GameRunResult r = run.Play(kFaceRoad, {"--scene", "K7_LIA_CEM", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("face.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    // Pixels count from the bottom; the canvas is 1280 x 800 units over the window.
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    // The outline's two halves: light, over the pink ground.
    const engine::Color top = at(-170, 50 + 82), bottom = at(-170, 50 - 82), ground = at(560, -150);  // right of the face, clear of the banner
    EXPECT_GT(top.g, ground.g + 0.04f) << "no top outline";
    EXPECT_GT(bottom.g, ground.g + 0.04f) << "no bottom outline";
    // The row of halves: warm skin (much red, little blue) in the button row.
    int skin = 0;
    for (float ux = -600; ux <= 600; ux += 4)
        for (float uy = -330; uy <= -270; uy += 4) {
            const engine::Color c = at(ux, uy);
            skin += c.r > 0.9f && c.g > 0.55f && c.b < 0.5f;
        }
    EXPECT_GT(skin, 200) << "no face halves in the row";

    // The face built: skin over most of both outlines.
    shot = run.Shot("built.png");
    ASSERT_GT(shot.width(), 0);
    for (float y : {132.0f, -32.0f}) {
        int covered = 0, all = 0;
        for (float ux = -300; ux <= -40; ux += 4)
            for (float uy = y - 60; uy <= y + 60; uy += 4, ++all) {
                const engine::Color c = at(ux, uy);
                covered += c.r > 0.9f && c.g > 0.55f && c.b < 0.5f;
            }
        EXPECT_GT(covered, all * 6 / 10) << "the half at " << y << " is not in place";
    }
}

}  // namespace
