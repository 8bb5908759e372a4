// The companion's banner over a game, as the real builders make the host and the shared
// banner: while the banner grows, shows and shrinks, its portrait keeps its size and place
// beside it (as at full size) and never covers the host's exit button, on phones, tablets,
// wide and upright screens.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {
namespace {

using namespace engine;

struct ScreenCase {
    int width, height;
    float dpi;
};

void PrintTo(const ScreenCase& s, std::ostream* os) { *os << s.width << "x" << s.height << " at " << s.dpi << " dpi"; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
}

class BannerOverExitTest : public activitysupport::ActivityRoadTest,
                           public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BannerOverExitTest, ThePortraitKeepsToTheBannerAndLeavesTheExitButtonClear) {
    const ScreenCase s = GetParam();
    Screen::SetResolution(s.width, s.height);
    Screen::SetDpi(s.dpi);
    SharedUI::Attach(*vm);  // the banners, as the view service's own object adds them
    Launch();
    auto* banner = dynamic_cast<UICompanionMessage*>(vm->bannerCompanion.get());
    ASSERT_TRUE(banner && banner->circleCompanion);
    auto* exit = host->canvasGroupButtonExit->GetComponent<RectTransform>();
    ASSERT_TRUE(exit);
    bool seenTogether = false, seenGrowing = false;
    for (int frame = 0; frame < 64 * 4 && !HasFailure(); ++frame) {
        Step();
        if (!banner->msgDisplayed || host->canvasGroupButtonExit->alpha <= 0.0f) continue;
        seenTogether = true;
        const Rect portrait = banner->circleCompanion->GetScreenRect();
        const Rect button = exit->GetScreenRect();
        // The pair at the banner's scale: the portrait 1.2 times the banner's height, level
        // with it, its centre as far left of the banner's end as at full size.
        const Rect shown = banner->bannerMessage->GetScreenRect();
        if (shown.height < 1.0f) continue;
        const float k = shown.height / banner->hB;  // pixels per canvas unit, times the scale
        const float scale = banner->anim->CurrentScale();
        seenGrowing |= scale > 0.1f * banner->anim->scaleSizeTarget && scale < 0.9f * banner->anim->scaleSizeTarget;
        EXPECT_NEAR(portrait.height, banner->sC * k, 1.5f) << "frame " << frame << ": banner " << shown.height;
        EXPECT_NEAR(portrait.center().y, shown.center().y, 1.0f) << "frame " << frame;
        EXPECT_NEAR(portrait.center().x, shown.xMin() - (banner->xB - banner->xC) * k, 1.5f) << "frame " << frame;
        ASSERT_FALSE(Overlap(portrait, button))
            << "frame " << frame << ": portrait " << portrait.xMin() << "," << portrait.yMin() << " - "
            << portrait.xMax() << "," << portrait.yMax() << "; exit " << button.xMin() << "," << button.yMin() << " - "
            << button.xMax() << "," << button.yMax();
        EXPECT_GE(portrait.xMin(), -1.0f) << "the portrait runs off the left edge";
        EXPECT_LE(portrait.yMax(), s.height + 1.0f) << "the portrait runs off the top";
    }
    EXPECT_TRUE(seenTogether) << "the banner and the exit button never showed together";
    EXPECT_TRUE(seenGrowing) << "the banner was never seen part-grown";
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerOverExitTest,
                         ::testing::Values(ScreenCase{1280, 800, 160.0f}, ScreenCase{800, 600, 96.0f},
                                           ScreenCase{2560, 1080, 160.0f}, ScreenCase{240, 480, 160.0f},
                                           ScreenCase{600, 1000, 96.0f}));

}  // namespace
}  // namespace vandoria
