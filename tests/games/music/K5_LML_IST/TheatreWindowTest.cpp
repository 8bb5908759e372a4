// The instrument theatre in the game's executable on an X server, opened by its scene name:
// the two name buttons of the first question, both tapped in turn (so the right one is among
// them), then the stage with the curtain up while the companion plays.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The intro (3.2 s + 1), the question (2.1 s), the 7 s sample and two buttons 0.25 s apart.
constexpr const char* kTheatreRoad = R"(timeout 60
wait 15
shot question.png
tap 0.332 0.804
wait 0.6
tap 0.668 0.804
wait 8
shot stage.png
quit
)";

struct Counts {
    int white = 0, curtain = 0, dark = 0;
};

Counts Count(const engine::Texture2D& shot, int cx, int cy, int half) {
    Counts c;
    for (int y = std::max(0, cy - half); y < std::min(shot.height(), cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(shot.width(), cx + half); ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            c.white += p.r > 0.95f && p.g > 0.95f && p.b > 0.95f;
            c.curtain += p.r > 0.45f && p.g < 0.25f && p.b < 0.3f;
            c.dark += std::max({p.r, p.g, p.b}) < 0.25f;
        }
    return c;
}

class TheatreWindowTest : public testsupport::WindowGameTest {};

TEST_F(TheatreWindowTest, TwoNameButtonsUnderTheCurtainThenTheStageOpen) {
    run.KeepShotsBeside("theatre");
    run.timeoutSeconds = 200;
    const testsupport::GameRunResult r = run.Play(kTheatreRoad, {"--scene", "K5_LML_IST", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    engine::Texture2D question = run.Shot("question.png");
    ASSERT_GT(question.width(), 0);
    const int w = question.width(), h = question.height();
    // (Rows count from the bottom.) The two name buttons: white faces under their names.
    for (float x : {0.332f, 0.668f}) {
        const Counts face = Count(question, static_cast<int>(w * x), static_cast<int>(h * 0.1375f), 20);
        EXPECT_GT(face.white, 1200) << "no button face at " << x;
    }
    // The closed curtain fills the stage's middle.
    const Counts closed = Count(question, w / 2, static_cast<int>(h * 0.4f), 60);
    EXPECT_GT(closed.curtain, 8000) << "no curtain";

    engine::Texture2D stage = run.Shot("stage.png");
    ASSERT_GT(stage.width(), 0);
    // The curtain is up: the stage's middle is no longer red.
    const Counts open = Count(stage, w / 2, static_cast<int>(h * 0.4f), 60);
    EXPECT_LT(open.curtain, closed.curtain / 2) << "the curtain stayed down";
}

}  // namespace
