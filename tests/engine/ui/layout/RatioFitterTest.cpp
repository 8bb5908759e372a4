/*
 * Checks the size an aspect ratio fitter gives a box inside a 400 x 200 parent, for its modes and
 * for a ratio of zero. The fixture builds canvas, parent, box and fitter; the tests set a mode and
 * a ratio and read the box's rect, at once or after a frame.
 */
#include "engine/ui/layout/RatioFitter.h"

#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

class AspectRatioFitterTest : public uitest::UITest {
protected:
    AspectRatioFitterTest() {
        Canvas* canvas = uitest::MakeCanvas();
        parent = uitest::MakeBox("Parent", canvas->transform(), Vector2(400, 300), Vector2(400, 200));
        box = uitest::MakeBox("Box", parent, Vector2(200, 100), Vector2(100, 50));
        fitter = box->gameObject()->AddComponent<AspectRatioFitter>();
    }
    RectTransform* parent = nullptr;
    RectTransform* box = nullptr;
    AspectRatioFitter* fitter = nullptr;
};

TEST_F(AspectRatioFitterTest, EachModeKeepsTheRatio) {
    using Mode = AspectRatioFitter::AspectMode;
    struct Case {
        Mode mode;
        float ratio;
        float width, height;
    };
    // The parent is 400 x 200; the box starts at 100 x 50.
    for (const Case& c : {Case{Mode::None, 4.0f, 100, 50}, Case{Mode::WidthControlsHeight, 4.0f, 100, 25},
                          Case{Mode::HeightControlsWidth, 4.0f, 200, 50}, Case{Mode::FitInParent, 1.0f, 200, 200},
                          Case{Mode::FitInParent, 4.0f, 400, 100}, Case{Mode::EnvelopeParent, 1.0f, 400, 400}}) {
        // The row before may have resized the same box, so anchors and size go back to the start.
        box->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        box->SetSizeDelta(Vector2(100, 50));
        fitter->aspectMode = c.mode;
        // No frame runs before the rect is read. With a ratio of 4, a width of 100 gives 100 / 4 =
        // 25 and a height of 50 gives 200.
        fitter->SetAspectRatio(c.ratio);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(box->rect().width, c.width, 1e-3f);
        EXPECT_NEAR(box->rect().height, c.height, 1e-3f);
    }
}

TEST_F(AspectRatioFitterTest, ARatioOfZeroLeavesAlmostNothingAndTheLayoutFollowsChanges) {
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    // Zero is raised to 0.001, so the width is 50 * 0.001 = 0.05.
    fitter->SetAspectRatio(0.0f);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.001f);
    EXPECT_NEAR(box->rect().width, 0.05f, 1e-4f);
    // The canvas update lays it out again once the height changes.
    box->SetSizeDelta(Vector2(box->sizeDelta().x, 80));
    fitter->SetAspectRatio(2.0f);
    // A width of 10 doesn't fit the ratio; the frame replaces it with 120 * 2 = 240.
    box->SetSizeDelta(Vector2(10, 120));
    Frames(1);
    EXPECT_NEAR(box->rect().width, 240.0f, 1e-3f);
}

}  // namespace
