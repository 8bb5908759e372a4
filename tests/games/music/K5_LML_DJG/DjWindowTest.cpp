// The DJ game in the game's executable on an X server, opened by its scene name at the fifth
// round's layout (the game's debug start): the table with its five record buttons, then every
// disc dragged onto the mixer in turn, so the right one is among them, and the party.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

// The intro, the question and the 7 s of music, then a button every 3 s; then each button's
// record dragged onto the mixer (the top row, then the lower two).
constexpr const char* kDjRoad = R"(timeout 60
wait 32.5
shot five.png
drag 0.22 0.734 0.5 0.5 0.4
wait 0.3
drag 0.5 0.734 0.5 0.5 0.4
wait 0.3
drag 0.78 0.734 0.5 0.5 0.4
wait 0.3
drag 0.36 0.896 0.5 0.5 0.4
wait 0.3
drag 0.64 0.896 0.5 0.5 0.4
wait 1.5
shot dance.png
quit
)";

struct Counts {
    int white = 0, vinyl = 0, label = 0, stripe = 0, desk = 0;
};

Counts Count(const engine::Texture2D& shot, int cx, int cy, int half) {
    Counts c;
    for (int y = std::max(0, cy - half); y < std::min(shot.height(), cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(shot.width(), cx + half); ++x) {
            const engine::Color p = shot.GetPixel(x, y);
            c.white += p.r > 0.95f && p.g > 0.95f && p.b > 0.95f;
            c.vinyl += p.r < 0.2f && p.g < 0.2f && p.b < 0.22f;
            const float hi = std::max({p.r, p.g, p.b});
            c.label += hi > 0.45f && !(p.r > 0.95f && p.g > 0.95f && p.b > 0.95f);  // a label, grey ones too
            c.stripe += p.r > 0.75f && p.g < 0.4f && p.b > 0.85f;
            c.desk += hi < 0.32f && p.b - p.r < 0.12f;
        }
    return c;
}

class DjWindowTest : public testsupport::WindowGameTest {};

TEST_F(DjWindowTest, TheDjTableWithItsFiveRecordButtonsThenTheRightDiscTaken) {
    run.KeepShotsBeside("dj");
    run.environment.emplace_back("VANDORIA_DJG_DIFFICULT", "4");
    const testsupport::GameRunResult r = run.Play(kDjRoad, {"--scene", "K5_LML_DJG1", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(" - CORRECT"), std::string::npos);

    engine::Texture2D five = run.Shot("five.png");
    ASSERT_GT(five.width(), 0);
    const int w = five.width(), h = five.height();
    // The buttons' row: x from 0.1 to 0.9, y from 0.03 to 0.34 of the height (from the
    // bottom); the five anchors' centres, the lower two 10 px up.
    struct At {
        float x, y;
    };
    const At anchors[5] = {{0.15f, 0.7625f}, {0.5f, 0.7625f}, {0.85f, 0.7625f}, {0.325f, 0.2375f}, {0.675f, 0.2375f}};
    for (const At& a : anchors) {
        const int cx = static_cast<int>(w * (0.1f + 0.8f * a.x));
        const int cy = static_cast<int>(h * (0.03f + 0.31f * a.y));
        const Counts record = Count(five, cx, cy, 30);
        EXPECT_GT(record.label, 400) << "no label at " << a.x << ", " << a.y;
        EXPECT_GT(record.vinyl, 200) << "no record at " << a.x << ", " << a.y;
        const Counts pill = Count(five, cx - 90, cy, 20);
        EXPECT_GT(pill.white, 600) << "no button face at " << a.x << ", " << a.y;
    }
    // The table above the row: its dark desk and its musical stripe, left and right of the
    // middle (where the hint hand may point).
    for (float x : {0.39f, 0.61f}) {
        const Counts table = Count(five, static_cast<int>(w * x), static_cast<int>(h * 0.45f), 40);
        EXPECT_GT(table.stripe, 800) << "no stripe on the table at " << x;
        EXPECT_GT(table.desk, 1000) << "no desk at " << x;
    }
}

}  // namespace
