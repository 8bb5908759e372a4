// The motion sample in the executable on an X server: the chain hangs from its hook and hops
// with it from one side to the other, the two eyes show white with dark pupils, the toy is
// yellow; a drag over the toy logs the pointer logger's lines.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

using engine::Color;

constexpr const char* kScript = R"(timeout 60
expect scene SampleMotion
wait 1
shot right.png
wait 1.4
shot left.png
drag 0.62 0.75 0.7 0.7 0.5
wait 0.2
quit
)";

struct Blob {
    int count = 0;
    double x = 0;  // mean column of the matching pixels
};

// Pixels within `tolerance` (summed over the channels) of c, every second one sampled.
Blob Find(const engine::Texture2D& shot, Color c, float tolerance = 0.12f) {
    Blob b;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const Color p = shot.GetPixel(x, y);
            if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < tolerance) {
                ++b.count;
                b.x += x;
            }
        }
    if (b.count) b.x /= b.count;
    return b;
}

class SampleMotionWindowTest : public testsupport::WindowGameTest {};

TEST_F(SampleMotionWindowTest, TheChainHopsWithItsHookBesideTheEyesAndTheToy) {
    run.KeepShotsBeside("sample-motion");
    const testsupport::GameRunResult r = run.Play(kScript, {"--scene", "SampleMotion", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("<mouse> - Leave the mouse button. Lasr position: "), std::string::npos) << r.output;
    const Color blue = Color::FromBytes(0x6C, 0x7E, 0xFF), pink = Color::FromBytes(0xFF, 0x64, 0xC2);
    const Color yellow = Color::FromBytes(0xF6, 0xC6, 0x00), pupil(0.16f, 0.16f, 0.24f);
    Blob bones[2], balls[2];
    int n = 0;
    for (const char* name : {"right.png", "left.png"}) {
        SCOPED_TRACE(name);
        engine::Texture2D shot = run.Shot(name);
        ASSERT_EQ(shot.width(), 1280);
        bones[n] = Find(shot, blue);
        balls[n] = Find(shot, pink);
        // Seven bones of about 32 pixels and a ball of about 64 (a quarter of the pixels sampled).
        EXPECT_GT(bones[n].count, 7 * 150) << "the bones";
        EXPECT_GT(balls[n].count, 500) << "the end ball";
        EXPECT_GT(Find(shot, Color::white(), 0.05f).count, 2 * 1000) << "two eye whites";
        EXPECT_GT(Find(shot, pupil).count, 2 * 150) << "two pupils";
        EXPECT_GT(Find(shot, yellow).count, 3000) << "the toy";
        ++n;
    }
    // The camera faces the scene from behind, so world +x is the screen's left: the hook rests
    // three units (about 170 pixels) apart in the two shots.
    EXPECT_GT(std::abs(bones[0].x - bones[1].x), 100.0) << bones[0].x << " against " << bones[1].x;
    EXPECT_GT(std::abs(balls[0].x - balls[1].x), 100.0);
}

}  // namespace
