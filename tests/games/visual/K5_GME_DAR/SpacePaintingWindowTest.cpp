// Space painting in the game's executable on an X server, opened by its scene name: Play
// tapped, a red pen stroke drawn across the view, a cube placed below it, then the camera,
// stars drawn above and a sphere and a pyramid placed. The shots show the red stroke and the
// coloured cube on the night background beside the tool column, then the gold stars, then
// the three shapes; the gallery holds the picture.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The stroke runs 0.15..0.6 across at half height; the cube goes at (0.3, 0.75) from the top.
constexpr const char* kSpaceRoad = R"(timeout 30
wait 1.5
tap Play
wait 1
drag 0.15 0.5 0.6 0.5 0.8
wait 0.3
tap btnShape
wait 0.3
tap btnShapeCube
wait 0.3
tap 0.3 0.75
wait 1
shot painted.png
tap btnPhoto
wait 2.5
tap btnStar
wait 0.3
drag 0.2 0.22 0.55 0.28 0.6 hold
shot stars.png
release
wait 0.3
tap btnShape
wait 0.3
tap btnShapeSphere
wait 0.3
tap 0.62 0.72
wait 0.3
tap btnShape
wait 0.3
tap btnShapePyramid
wait 0.3
tap 0.5 0.85
wait 0.5
shot shapes.png
quit
)";

class SpacePaintingWindowTest : public testsupport::WindowGameTest {};

TEST_F(SpacePaintingWindowTest, AStrokeAndACubeShowInFrontOfTheView) {
    run.KeepShotsBeside("space_painting");
    const testsupport::GameRunResult r = run.Play(kSpaceRoad, {"--scene", "K5_GME_DAR", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("painted.png");
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 800);
    // A point given from the top left.
    auto at = [&](int x, int y) { return shot.GetPixel(x, 799 - y); };
    auto red = [](engine::Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
    auto night = [](engine::Color c) { return c.r < 0.12f && c.g < 0.12f && c.b < 0.3f && c.b > 0.12f; };
    int stroke = 0;
    for (int x = 260; x <= 740; x += 4) {
        bool hit = false;
        for (int y = 390; y <= 410 && !hit; ++y) hit = red(at(x, y));
        stroke += hit;
    }
    EXPECT_GT(stroke, 110) << "no red stroke along the drag";
    int above = 0, cube = 0, around = 0;
    for (int x = 260; x <= 740; x += 8) above += night(at(x, 300));
    for (int y = 570; y <= 630; y += 4)
        for (int x = 354; x <= 414; x += 4) cube += !night(at(x, y)) && !red(at(x, y));
    for (int x = 200; x <= 260; x += 4) around += night(at(x, 600));
    EXPECT_GT(above, 55) << "the night background is not clear above the stroke";
    EXPECT_GT(cube, 200) << "no cube under the tap";
    EXPECT_GT(around, 12) << "the cube is much wider than it should be";

    // The stars twinkle along their drag, in gold; the shapes stay, the sphere right of the cube.
    engine::Texture2D stars = run.Shot("stars.png");
    ASSERT_EQ(stars.width(), 1280);
    int gold = 0;
    for (int y = 140; y <= 250; y += 2)
        for (int x = 240; x <= 720; x += 2) {
            const engine::Color c = stars.GetPixel(x, 799 - y);
            gold += c.r > 0.85f && c.g > 0.7f && c.b < 0.5f;
        }
    EXPECT_GT(gold, 150) << "no stars along the drag";
    engine::Texture2D shapes = run.Shot("shapes.png");
    ASSERT_EQ(shapes.width(), 1280);
    int sphere = 0;
    for (int y = 550; y <= 600; y += 4)
        for (int x = 770; x <= 820; x += 4) sphere += !night(shapes.GetPixel(x, 799 - y));
    EXPECT_GT(sphere, 120) << "no sphere where it was tapped";

    // The camera saved the picture in the data folder's gallery album.
    int saved = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(run.dataFolder + "/Gallery/Vandoria", ec))
        saved += e.path().extension() == ".png" && e.path().filename().string().rfind("vandoria_3d_art_", 0) == 0;
    EXPECT_EQ(saved, 1) << "no picture in the gallery";
}

}  // namespace
