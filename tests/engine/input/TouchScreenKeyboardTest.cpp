/*
 * Shows and hides the on-screen keyboard by hand and checks the visibility and area it reports,
 * including for rectangles with unusable numbers.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <limits>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TouchScreenKeyboardTest : public testsupport::EngineTest {};

TEST_F(TouchScreenKeyboardTest, HiddenUntilShownAndEmptyOnceHidden) {
    Frames(3);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area().height, 0.0f);

    TouchScreenKeyboard::Show({0, 0, 1080, 700});
    Frames(1);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area().width, 1080.0f);
    EXPECT_EQ(TouchScreenKeyboard::area().height, 700.0f);

    // No frame runs before the next checks, so hiding has to take effect at once.
    TouchScreenKeyboard::Hide();
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area().height, 0.0f);
}

TEST_F(TouchScreenKeyboardTest, DamagedAreasReadAsEmpty) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each rectangle has one bad value: a negative height or width, a NaN position or an infinite
    // height. That one value empties the area, but the keyboard still counts as visible.
    for (const Rect& bad : {Rect{0, 0, 100, -5}, Rect{0, 0, -1, 5}, Rect{0, nan, 100, 5}, Rect{0, 0, 100, inf}}) {
        TouchScreenKeyboard::Show(bad);
        EXPECT_TRUE(TouchScreenKeyboard::visible());
        EXPECT_EQ(TouchScreenKeyboard::area().height, 0.0f);
        EXPECT_EQ(TouchScreenKeyboard::area().width, 0.0f);
    }
}

}  // namespace
