#include "util/text/TextUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace vandoria {
namespace {

struct FitCase {
    const char* name;
    const char* text;
    int max;
    float width, height, xfac;
    int expected;
};

TEST(TextUtils, AproximateBestFit) {
    const FitCase cases[] = {
        {"empty text takes max", "", 12, 50, 50, 0.5f, 12},
        {"two runs share a line", "aa bb", 10, 40, 100, 0.5f, 10},
        {"max below one", "aa", 0, 40, 100, 0.5f, 0},
        // size 5 and 4 wrap onto a second line that the 4-unit height cannot hold.
        {"height limits", "aaaa bbbb", 5, 30, 8, 1.0f, 3},
        // the widest line must stay below the width, strictly.
        {"width limits", "abcdefgh", 5, 20, 100, 1.0f, 1},
        {"nothing fits", "abcdefgh", 5, 10, 100, 1.0f, 0},
        // characters are UTF-16 units, not bytes: four of them at size 2 measure 8 < 9.
        {"counts characters", "ññññ", 2, 13, 100, 1.0f, 2},
        {"box smaller than margin", "a", 3, 3, 3, 1.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextUtils::AproximateBestFit(c.text, c.max, c.width, c.height, c.xfac), c.expected) << c.name;
    }
}

TEST(TextUtils, LogsTheChosenSizeAndHeight) {
    engine::Debug::Capture capture;
    EXPECT_EQ(TextUtils::AproximateBestFit("aaaa bbbb", 5, 30, 8, 1.0f), 3);
    EXPECT_TRUE(capture.Contains("best fit 3 3"));
    EXPECT_EQ(TextUtils::AproximateBestFit("abcdefgh", 5, 10, 100, 1.0f), 0);
    EXPECT_EQ(capture.Count("best fit"), 1u);
}

}  // namespace
}  // namespace vandoria

namespace vandoria {
namespace {

TEST(TextUtils, GeneratorOverloadSwitchesBestFitOnAndReturnsItsSize) {
    engine::TextGenerationSettings settings;
    settings.generationExtents = engine::Vector2(100, 20);
    settings.resizeTextMinSize = 10;
    settings.resizeTextMaxSize = 40;
    settings.resizeTextForBestFit = false;  // switched on by the helper
    // One line of 11 characters is 5.5 x size wide: 18 is the largest that fits both ways.
    EXPECT_EQ(TextUtils::AproximateBestFit("hello world", settings), 18);
    settings.generationExtents = engine::Vector2(1, 1);
    EXPECT_EQ(TextUtils::AproximateBestFit("hello world", settings), 10) << "nothing fits: the minimum";
}

}  // namespace
}  // namespace vandoria
