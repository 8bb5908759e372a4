// The ecosystems game in the game's executable on an X server, opened by its scene name with
// the jungle first: the shot before the fog shows dark trunks and leaves, the one after the
// question shows them in a pale mist and the two animal buttons presented on the floor.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kJungleRoad = R"(timeout 60
wait 2
shot clear.png
expect log - PlayIntro()
wait 11
shot fog.png
quit
)";

class EcosystemWindowTest : public testsupport::WindowGameTest {};

TEST_F(EcosystemWindowTest, TheJungleFogAndTheTwoAnimalButtonsAreDrawn) {
    run.KeepShotsBeside("ecosystem");
    run.environment.emplace_back("VANDORIA_AEC_FIRST", "JUNGLE");
    const testsupport::GameRunResult r = run.Play(kJungleRoad, {"--scene", "K6_LNL_AEC", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D clear = run.Shot("clear.png"), fog = run.Shot("fog.png");
    ASSERT_GT(fog.width(), 0);
    const int w = fog.width(), h = fog.height();
    // Fractions of the window from the left and from the top.
    auto at = [&](const engine::Texture2D& t, float fx, float fy) {
        return t.GetPixel(static_cast<int>(fx * w), static_cast<int>((1.0f - fy) * h));
    };
    auto brightness = [](const engine::Color& c) { return (c.r + c.g + c.b) / 3; };
    auto chroma = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    // The trees in the middle distance: dark and green before, pale and grey once fogged.
    float before = 0, after = 0, colour = 0;
    int n = 0;
    for (float fx = 0.40f; fx <= 0.62f; fx += 0.01f)
        for (float fy = 0.15f; fy <= 0.38f; fy += 0.01f, ++n) {
            before += brightness(at(clear, fx, fy));
            after += brightness(at(fog, fx, fy));
            colour += chroma(at(fog, fx, fy));
        }
    before /= n, after /= n, colour /= n;
    EXPECT_GT(after, before + 0.15f) << "no mist over the trees";
    EXPECT_LT(colour, 0.2f) << "the trees kept their colour in the fog";
    EXPECT_GT(brightness(at(fog, 0.5f, 0.42f)), brightness(at(clear, 0.5f, 0.42f)) + 0.15f) << "the far floor is clear";
    // The two buttons of the first question: white faces with a coloured picture each, the
    // first high left of the middle, the second low right of it.
    struct Button {
        float faceX, faceY, iconX, iconY;
    };
    for (const Button& b : {Button{0.47f, 0.64f, 0.405f, 0.664f}, Button{0.66f, 0.815f, 0.595f, 0.844f}}) {
        const engine::Color face = at(fog, b.faceX, b.faceY);
        EXPECT_GT(std::min({face.r, face.g, face.b}), 0.9f) << "no button face at " << b.faceX;
        int coloured = 0;
        for (float dx = -0.02f; dx <= 0.02f; dx += 0.004f)
            for (float dy = -0.03f; dy <= 0.03f; dy += 0.006f) coloured += chroma(at(fog, b.iconX + dx, b.iconY + dy)) > 0.2f;
        EXPECT_GT(coloured, 40) << "no animal picture at " << b.iconX;
    }
}

}  // namespace
