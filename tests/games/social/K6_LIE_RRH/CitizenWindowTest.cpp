// The good citizen in the game's executable on an X server, opened by its scene name: the
// first citizen of its order (the wheelchair by the zeppelin) is tapped, the helper walks to
// it and the shot shows the magic-word question: four word buttons, each in another of the
// seven colours, each with its word.
#include <set>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kCitizenRoad = R"(timeout 40
wait 6
tap 0.4125 0.41
wait 14
shot question.png
quit
)";

class CitizenWindowTest : public testsupport::WindowGameTest {};

TEST_F(CitizenWindowTest, TheMagicWordQuestionShowsFourWordsInFourColours) {
    run.KeepShotsBeside("citizen");
    const testsupport::GameRunResult r = run.Play(kCitizenRoad, {"--scene", "K6_LIE_RRH", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D shot = run.Shot("question.png");
    ASSERT_GT(shot.width(), 0);
    const int w = shot.width(), h = shot.height();
    auto at = [&](float ux, float uy) {
        return shot.GetPixel(static_cast<int>(w / 2 + ux * w / 1280.0f), static_cast<int>(h / 2 + uy * h / 800.0f));
    };
    // The buttons stand 300 below the middle, 280 apart; each face is one colour round its word.
    std::set<std::tuple<int, int, int>> faces;
    for (int i = 0; i < 4; ++i) {
        const float x = -420.0f + 280.0f * static_cast<float>(i);
        const engine::Color c = at(x - 95, -300);
        const engine::Color d = at(x + 95, -300);
        EXPECT_NEAR(c.r, d.r, 0.02f) << "button " << i << " has one face colour";
        EXPECT_FALSE(c.r > 0.97f && c.g > 0.97f && c.b > 0.97f) << "button " << i << " is coloured";
        faces.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
        int ink = 0;
        for (float ux = x - 80; ux <= x + 80; ux += 2)
            for (float uy = -310; uy <= -290; uy += 2) {
                const engine::Color p = at(ux, uy);
                ink += p.r < 0.45f && p.g < 0.45f && p.b < 0.45f;
            }
        EXPECT_GT(ink, 15) << "button " << i << " shows its word";
    }
    EXPECT_EQ(faces.size(), 4u) << "four different colours";
}

}  // namespace
