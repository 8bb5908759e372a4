// The number cells in the game's executable on an X server, opened by its scene name: after
// the intro the first target's two cells drift on the dark field with the hint hand over
// them; the shot shows the cells, the hand and the field.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kFirstTarget = R"(timeout 60
wait 6
shot announce.png
wait 4
shot cells.png
quit
)";

int Near(const engine::Texture2D& shot, engine::Color c, float tolerance = 0.1f) {
    int n = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const engine::Color p = shot.GetPixel(x, y);
            n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < tolerance;
        }
    return n;
}

class CellsWindowTest : public testsupport::WindowGameTest {};

TEST_F(CellsWindowTest, TheFirstTargetShowsTwoCellsOnTheField) {
    run.KeepShotsBeside("cells");
    const testsupport::GameRunResult r = run.Play(kFirstTarget, {"--scene", "K6_MLV_CNB", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    engine::Texture2D shot = run.Shot("cells.png");
    ASSERT_EQ(shot.width(), 1280);
    // The field's dark blue fills most of the screen; two cells of about 96 pixels show
    // their pale fill (a quarter of the pixels are sampled).
    EXPECT_GT(Near(shot, engine::Color(0.12f, 0.2f, 0.36f)), 100000) << "no field";
    EXPECT_GT(Near(shot, engine::Color(0.86f, 0.88f, 1.0f), 0.15f), 1500) << "no cells";
}

}  // namespace
