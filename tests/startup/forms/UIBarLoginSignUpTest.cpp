/*
 * Checks the text a progress bar shows for an amount, then drives a live bar frame by frame toward
 * its targets. SetProgress only sets a target; the frames that follow move the amount, the text
 * and the fill together. At 64 frames a second and a speed of 64 the amount moves by exactly one a
 * frame, so frame counts read as percentages.
 */
#include "startup/forms/UIBarLoginSignUp.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

TEST(UIBarLabelTest, ShowsTheRoundedPercentage) {
    struct Row {
        float amount;
        const char* label;
    };
    // Halves round up, even where the whole part is even (12.5 gives 13), and amounts outside 0 to
    // 100 are clamped in the text only.
    const Row rows[] = {{0.0f, "   0 %"},  {12.4f, "  12 %"}, {12.5f, "  13 %"},  {62.5f, "  63 %"},
                        {99.4f, "  99 %"}, {99.6f, " 100 %"}, {125.0f, " 100 %"}, {-3.0f, "   0 %"}};
    for (const Row& row : rows) EXPECT_EQ(UIBarLoginSignUp::Label(row.amount), row.label) << row.amount;
}

class UIBarLoginSignUpTest : public testsupport::EngineTest {};

TEST_F(UIBarLoginSignUpTest, MovesTowardItsTargetAndWritesEachStep) {
    auto* range = engine::RectTransform::Create("range");
    range->SetSizeDelta({200.0f, 10.0f});
    auto* bar = range->gameObject()->AddComponent<UIBarLoginSignUp>();
    bar->rectBarRange = range;
    bar->rectBarToFill = engine::RectTransform::Create("fill", range);
    bar->textIndicator = range->gameObject()->AddComponent<engine::Text>();
    bar->speed = 64.0f;  // one percent a frame
    Frames(1);
    EXPECT_EQ(bar->textIndicator->text, "   0 %");
    bar->SetProgress(125.0f);
    Frames(25);
    EXPECT_EQ(bar->textIndicator->text, "  25 %") << "every value between is written";
    EXPECT_FALSE(bar->ready);
    Frames(75);
    EXPECT_TRUE(bar->ready);
    EXPECT_EQ(bar->textIndicator->text, " 100 %");
    // The 25 steps from 100 to 125 fit in these 30 frames. The width is then 200 * 125 / 100 =
    // 250.
    Frames(30);
    EXPECT_FLOAT_EQ(bar->currentAmount, 125.0f);
    EXPECT_FALSE(bar->go);
    EXPECT_FLOAT_EQ(bar->rectBarToFill->sizeDelta().x, 250.0f) << "the fill runs past the range";
    bar->SetProgress(50.0f);
    // Going down works as well: 75 steps from 125 to 50, with five frames to spare.
    Frames(80);
    EXPECT_EQ(bar->textIndicator->text, "  50 %");
}

}  // namespace
}  // namespace vandoria
