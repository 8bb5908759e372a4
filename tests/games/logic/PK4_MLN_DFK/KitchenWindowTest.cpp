// The kitchen in the game's executable on an X server, opened by its scene name on the
// desktop: the room, the plates about the view, the table below it and the request banner.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/WindowGameTest.h"

namespace {

constexpr const char* kKitchenRoad = R"(timeout 40
wait 9
shot kitchen.png
quit
)";

// Pixels in the square around (fx, fyTop) that `match` takes.
template <class F>
int Count(const engine::Texture2D& shot, float fx, float fyTop, int half, F match) {
    int n = 0;
    const int cx = static_cast<int>(shot.width() * fx), cy = static_cast<int>(shot.height() * (1.0f - fyTop));
    for (int y = std::max(0, cy - half); y < std::min(shot.height(), cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(shot.width(), cx + half); ++x) n += match(shot.GetPixel(x, y));
    return n;
}

class KitchenWindowTest : public testsupport::WindowGameTest {};

TEST_F(KitchenWindowTest, TheKitchenWithItsTableBelowTheViewAndTheRequestBanner) {
    run.KeepShotsBeside("kitchen");
    run.timeoutSeconds = 150;
    const testsupport::GameRunResult r = run.Play(kKitchenRoad, {"--scene", "PK4_MLN_DFK", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("CONTINUE"), std::string::npos) << "no request was made";

    engine::Texture2D shot = run.Shot("kitchen.png");
    ASSERT_GT(shot.width(), 0);
    // The wooden table at the bottom, right of the middle (where the drag hint's hand goes):
    // warm brown, red well above blue.
    const int wood = Count(shot, 0.62f, 0.88f, 30, [](const engine::Color& p) {
        return p.r > 0.4f && p.r < 0.95f && p.r - p.b > 0.2f && p.g > p.b;
    });
    EXPECT_GT(wood, 2000) << "no table below the view";
    // The request banner at the top: white.
    const int white = Count(shot, 0.5f, 0.12f, 30, [](const engine::Color& p) {
        return p.r > 0.93f && p.g > 0.93f && p.b > 0.93f;
    });
    EXPECT_GT(white, 1500) << "no banner";
    // Dark text on it.
    const int text = Count(shot, 0.5f, 0.15f, 60, [](const engine::Color& p) { return p.r < 0.4f && p.g < 0.4f; });
    EXPECT_GT(text, 50) << "no request written";
}

}  // namespace
