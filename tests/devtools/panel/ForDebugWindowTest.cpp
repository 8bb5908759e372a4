// The developer panel in the game's executable on an X server, opened by its scene name: the
// list scrolled, an activity pressed, played through the Loader, left by its exit button; back on the panel the
// pressed button is green among the group headers.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kPanelRoad = R"(timeout 60
expect text World visible
wait 1
shot list.png
drag 0.5 0.8 0.5 0.3 1.0
wait 1
drag 0.5 0.8 0.5 0.3 1.0
wait 1
drag 0.5 0.8 0.5 0.3 1.0
wait 2
shot scrolled.png
tap PK3_LKV_TVU
expect scene PK3_LKV_TVU
wait 3
tap ButtonExit
expect scene ForDebug
expect text PK3_LKV_TVU visible
wait 1
shot back.png
quit
)";

class ForDebugWindowTest : public testsupport::WindowGameTest {};

TEST_F(ForDebugWindowTest, ThePressedButtonIsGreenAmongTheHeadersWhenThePanelComesBack) {
    run.KeepShotsBeside("fordebug");
    const testsupport::GameRunResult r = run.Play(kPanelRoad, {"--scene", "ForDebug", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[ForDebug] back to ForDebug"), std::string::npos);

    for (const char* name : {"list.png", "back.png"}) {
        SCOPED_TRACE(name);
        engine::Texture2D shot = run.Shot(name);
        ASSERT_GT(shot.width(), 0);
        int green = 0, white = 0, ink = 0, header = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const engine::Color c = shot.GetPixel(x, y);
                green += c.g > 0.9f && c.r < 0.1f && c.b < 0.1f;
                white += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
                ink += c.r < 0.35f && c.g < 0.35f && c.b < 0.35f;
                header +=
                    std::abs(c.r - 0.784f) < 0.03f && std::abs(c.g - 0.831f) < 0.03f && std::abs(c.b - 0.902f) < 0.03f;
            }
        EXPECT_GT(white, 20000) << "no white rows";
        EXPECT_GT(ink, 500) << "no labels";
        EXPECT_GT(header, 20000) << "no group headers";
        if (std::string(name) == "list.png")
            EXPECT_LT(green, 100) << "nothing was pressed yet";
        else
            EXPECT_GT(green, 5000) << "the pressed button is not green";
    }
}

}  // namespace
