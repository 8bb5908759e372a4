/*
 * Drives a scratch-off widget with a simulated finger and checks when it completes, when it
 * reports an error, how its noise level moves and how its hiding animation runs. The fixture
 * builds one widget on a fresh canvas and logs both callbacks in one list, so a test can compare
 * their order and number. The scratching tests call StartDrawing first and then place the finger,
 * with a frame after each placement so that the widget can react before anything is checked.
 */
#include "widgets/scratch/DynamicScrapping.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"

namespace vandoria {
namespace {

using engine::InputSimulator;
using engine::Vector2;

// A 50 x 2 pixel strip in the middle of the screen: 100 canvas pixels, pen radius 2.
class DynamicScrappingTest : public uitest::UITest {
protected:
    DynamicScrappingTest() {
        auto* canvas = uitest::MakeCanvas();
        scratch = DynamicScrapping::Create(canvas->transform(), Vector2(50, 2));
        scratch->penThickness = 0.02f;
        scratch->onDrawingComplete = [this] { calls.push_back("complete"); };
        scratch->onError = [this] { calls.push_back("error"); };
        Frames(1);
    }
    // Opaque where `inside` holds, per column of the strip.
    static engine::Texture2DPtr Shape(int from, int to) {
        // Columns run from `from` up to but not including `to`, in both rows: Shape(30, 50) paints
        // 20 columns, which makes 40 opaque pixels.
        auto t = std::make_shared<engine::Texture2D>(50, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = from; x < to; ++x) t->SetPixel(x, y, engine::Color::black());
        return t;
    }
    // u is a share of the strip's width: 0 is the left edge at screen x 375 and 1 the right edge
    // at 425, so 0.3 lands on 390, above pixel column 15.
    static Vector2 Screen(float u) { return {375.0f + 50.0f * u, 300.0f}; }
    void Press(float u) {
        InputSimulator::PressFinger(0, Screen(u));
        Frames(1);
    }
    void Move(float u) {
        InputSimulator::MoveFinger(0, Screen(u));
        Frames(1);
    }
    DynamicScrapping* scratch = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DynamicScrappingTest, CompletesOnlyAboveNinetyEightPercent) {
    scratch->hidder->duration = 0.0f;  // ends on the next frame, not never
    scratch->StartDrawing(Shape(0, 50), Shape(0, 50));
    ASSERT_EQ(scratch->drawingCanvas.valid_c, 100);
    Press(0.01f);
    EXPECT_TRUE(scratch->isDrawing);
    // The finger stands at 0.93 * 50 = 46.5, and the pen's reach of 2 takes it to 48.5, so column
    // 49 stays untouched. A share of exactly 0.98 must leave the widget drawing, which pins the
    // limit as strictly greater.
    Move(0.93f);  // every column but the last: 98 of 100
    EXPECT_FLOAT_EQ(scratch->drawingCanvas.getEval(), 0.98f);
    EXPECT_TRUE(dynamic_cast<DynamicScrapping::DrawingState*>(scratch->stateMachine.state.get()));
    Move(1.0f);
    ASSERT_TRUE(dynamic_cast<DynamicScrapping::DrawingFinishedState*>(scratch->stateMachine.state.get()));
    EXPECT_FALSE(scratch->image->gameObject()->activeSelf());
    // The state changes in the frame of the move, but the callback waits for the hider to end one
    // frame later.
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(scratch->stateMachine.state);
    EXPECT_FALSE(scratch->hidder->gameObject()->activeSelf());
    InputSimulator::ReleaseFinger(0);
    Frames(1);

    // A second run on the same widget has to undo what completion switched off, both the hider and
    // the image.
    scratch->StartDrawing(Shape(0, 50), Shape(0, 50));
    EXPECT_TRUE(scratch->hidder->gameObject()->activeSelf()) << "shown again";
    EXPECT_TRUE(scratch->image->gameObject()->activeInHierarchy());
}

TEST_F(DynamicScrappingTest, OneErrorPerRunOutsideTheShapeWithAHalfSecondFlash) {
    scratch->StartDrawing(Shape(30, 50), Shape(30, 50));
    // Taken before the first error, because the flash overwrites the image's colour.
    const engine::Color paint = scratch->drawingColor;
    Press(0.02f);
    // Columns 5, 10 and 15 all lie left of the shape, which starts at column 30, so the three
    // moves form one run and give one error. Column 35 ends that run, which lets the next step
    // outside report again.
    Move(0.1f);
    Move(0.2f);
    Move(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"error"}));
    EXPECT_EQ(scratch->image->color, scratch->colorWrong);
    Move(0.7f);  // into the shape
    Move(0.3f);  // and out again
    Move(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"error", "error"}));
    // At 64 frames a second, 33 frames are about 0.516 s, just past the flash. The finger stays
    // down meanwhile, and the unfinished error run must not start a new flash.
    Frames(33);
    EXPECT_EQ(scratch->image->color, paint) << "the flash lasts 0.5 s";
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(scratch->isDrawing);
}

TEST_F(DynamicScrappingTest, ScratchVolumeFollowsTheFingerAndHalvesWhenStill) {
    scratch->StartDrawing(Shape(0, 50), Shape(0, 50));
    Press(0.02f);
    Move(0.1f);
    Move(0.2f);
    ASSERT_GT(scratch->noiseV, 0.0f);
    // Still: one physics step per frame of 0.02 s.
    Frames(3, 0.02f);
    float before = scratch->noise->volume;
    // The level has to be above zero here, since zero halved is still zero and the loop below
    // would pass without proving a decay.
    ASSERT_GT(before, 0.0f);
    ASSERT_LT(before, 1.0f);
    for (int i = 0; i < 3; ++i) {
        Frames(1, 0.02f);
        EXPECT_NEAR(scratch->noise->volume, before * 0.5f, before * 1e-3f);
        before = scratch->noise->volume;
    }
    InputSimulator::ReleaseFinger(0);
    Frames(1);

    // During an error run the level does not grow.
    scratch->StartDrawing(Shape(40, 50), Shape(40, 50));
    Press(0.02f);
    Move(0.1f);
    // Read when the finger is already outside the shape, which starts at column 40. The later move
    // to column 15 covers more distance, yet may only leave the level equal or lower.
    const float level = scratch->noiseV;
    Move(0.3f);
    EXPECT_LE(scratch->noiseV, level);
}

TEST_F(DynamicScrappingTest, BaseColourAndDarkenedPaint) {
    scratch->SetBaseColor(engine::Color::white());
    // The paint is the base colour with red, green and blue halved and alpha kept at 1, while the
    // backdrop shows the base colour unchanged.
    EXPECT_EQ(scratch->drawingColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(scratch->image->color, scratch->drawingColor);
    auto* backdrop = scratch->hidder->transform()->Find("Base")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(backdrop->color, engine::Color::white());
}

TEST_F(DynamicScrappingTest, TheHiderGrowsAndFadesThenEnds) {
    ScaleAndHide* hider = scratch->hidder.get();
    hider->duration = 0.5f;
    hider->maxScale = 0.5f;
    int ended = 0;
    hider->onEnd = [&] { ++ended; };
    hider->Play();
    Frames(16);
    // 16 frames are 0.25 s, half the duration, so the scale is 1 + 0.5 * 0.5 = 1.25 and half of
    // the paint's alpha is left.
    EXPECT_NEAR(hider->transform()->localScale.x, 1.25f, 1e-4f);
    EXPECT_NEAR(scratch->image->color.a, scratch->drawingColor.a * 0.5f, 1e-4f);
    Frames(16);
    // The end falls on frame 32, at exactly 0.5 s, and is reported once.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hider->gameObject()->activeSelf());
    hider->ReShow();
    EXPECT_TRUE(hider->gameObject()->activeSelf());
    EXPECT_EQ(hider->transform()->localScale, engine::Vector3(1, 1, 1));
    // Equality with the paint covers alpha too, so showing the hider again must undo the fade as
    // well as the growth.
    EXPECT_EQ(scratch->image->color, scratch->drawingColor);
}

}  // namespace
}  // namespace vandoria
