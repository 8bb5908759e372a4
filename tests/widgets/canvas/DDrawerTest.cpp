/*
 * Runs a drawer inside a simulated UI and checks its setup, its timed states and its strokes. The
 * fixture builds the drawer with two images, and two frames must pass before it accepts calls, so
 * the later drawer tests begin with Frames(2). Waits, actions, fades and traced strokes then
 * advance as frames are stepped, at 1/64 s a frame, which lets the tests predict results by
 * counting frames. The last test maps points through a DDrawingArea on the same rectangle.
 */
#include "widgets/canvas/DDrawer.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "support/UITestSupport.h"
#include "widgets/canvas/DDrawingArea.h"

namespace vandoria {
namespace {

using engine::Vector2;

// A drawer on a 200 x 100 rectangle centred on an 800 x 600 screen, with its two images.
class DDrawerTest : public uitest::UITest {
protected:
    // The rectangle covers x 300 to 500 and y 250 to 350 on the screen; the coordinate checks
    // below rest on these edges.
    DDrawerTest() {
        auto* canvas = uitest::MakeCanvas();
        rect = uitest::MakeBox("Drawer", canvas->transform(), Vector2(400, 300), Vector2(200, 100));
        drawer = rect->gameObject()->AddComponent<DDrawer>();
        // The images can be assigned after the drawer is added, because it does not set itself up
        // until the second frame.
        for (auto [name, image] :
             {std::pair{"Under", &drawer->drawing_under}, std::pair{"Over", &drawer->drawing_over}})
            *image = engine::RectTransform::CreateFilling(name, rect, Vector2(0, 0), Vector2(1, 1))
                         ->gameObject()
                         ->AddComponent<engine::RawImage>();
    }
    engine::RectTransform* rect = nullptr;
    DDrawer* drawer = nullptr;
};

TEST_F(DDrawerTest, SetsUpOnTheSecondFrameAndSkipsEarlierCalls) {
    engine::Debug::Capture log;
    drawer->clear();
    int called = 0;
    drawer->TraceStroke(
        {{0.1f, 0.5f}, {0.9f, 0.5f}}, [&](engine::GameObject*) { ++called; }, nullptr, 1.0f);
    // The two refused calls log three messages between them, and the stroke's callback is dropped
    // rather than run later.
    EXPECT_EQ(log.Count("drawer not set up yet"), 3u);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_FALSE(drawer->hasStarted());
    Frames(1);
    ASSERT_TRUE(drawer->hasStarted());
    EXPECT_EQ(drawer->w, 200);
    EXPECT_EQ(drawer->h, 100);
    EXPECT_FLOAT_EQ(drawer->ar, 2.0f);
    EXPECT_EQ(drawer->drawing_canvas->pen->w, 40);
    EXPECT_EQ(drawer->drawing_over->texture, drawer->drawing_texture);
    EXPECT_EQ(drawer->drawing_under->texture, drawer->finished_texture);
    // (350 - 300) / 200 and (275 - 250) / 100 both give 0.25.
    const Vector2 c = drawer->cvt(Vector2(350, 275));
    EXPECT_NEAR(c.x, 0.25f, 1e-5f);
    EXPECT_NEAR(c.y, 0.25f, 1e-5f);
}

TEST_F(DDrawerTest, WaitFramesFiresAtTheStepWhereItsCountEnds) {
    Frames(2);
    for (auto [frames, expected] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{3, 3}}) {
        // The frame number is raised before the step, so the callback records the step it runs in.
        // A count of 0 still waits for the next step. The limit of 10 ends the loop with firedAt
        // at -1 if the callback does not come.
        int firedAt = -1, frame = 0;
        drawer->WaitFrames(frames, [&] { firedAt = frame; });
        while (firedAt < 0 && frame < 10) {
            ++frame;
            Frames(1);
        }
        EXPECT_EQ(firedAt, expected) << frames;
        EXPECT_FALSE(drawer->state) << frames;
    }
    // A wait pushed over another resumes it when done.
    int outer = 0, inner = 0;
    drawer->Wait(0.5f, [&] { ++outer; });
    drawer->WaitFrames(2, [&] { ++inner; });
    Frames(2);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);
    // Half a second is 32 steps, so 40 are enough even if the outer wait stood still under the
    // inner one.
    Frames(40);
    EXPECT_EQ(outer, 1);
}

TEST_F(DDrawerTest, AnActionShowsItsObjectForOneAndAHalfSeconds) {
    Frames(2);
    auto action = std::make_shared<ActionState>();
    action->o = engine::GameObject::Create("Hint");
    // Hidden first, so that the check after PushState shows the push itself turned it on.
    action->o->SetActive(false);
    int done = 0;
    action->c = [&] { ++done; };
    drawer->PushState(action);
    EXPECT_TRUE(action->o->activeSelf());
    // 1/64 has an exact binary form, so 96 steps bring the timer to 0 without rounding error; it
    // takes one more to pass below.
    Frames(96);  // exactly 1.5 s: not yet below 0
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(action->o->activeSelf());
    EXPECT_FALSE(drawer->state);
}

TEST_F(DDrawerTest, ImagesFadeAtTwoAlphaPerSecond) {
    Frames(2);
    engine::Graphic* over = drawer->drawing_over.get();
    over->gameObject()->SetActive(false);
    drawer->ShowImage(over);  // the first step runs at once
    EXPECT_TRUE(over->gameObject()->activeSelf());
    // Two alpha per second times 1/64 s is 1/32 a step, counted from 0.
    EXPECT_FLOAT_EQ(over->color.a, 1.0f / 32.0f);
    Frames(15);  // 16 steps of 1/64 s
    EXPECT_FLOAT_EQ(over->color.a, 0.5f);
    Frames(16);
    EXPECT_FLOAT_EQ(over->color.a, 1.0f);
    drawer->HiddeImage(over);
    // Hiding also takes its first step at once, so 31 frames complete the 32 steps from 1 to 0.
    Frames(31);
    EXPECT_FLOAT_EQ(over->color.a, 0.0f);
    EXPECT_TRUE(over->gameObject()->activeSelf()) << "put out at the step after alpha reached 0";
    Frames(1);
    EXPECT_FALSE(over->gameObject()->activeSelf());
}

TEST_F(DDrawerTest, TraceStrokeDrawsProgressivelyThenCallsBack) {
    Frames(2);
    std::vector<engine::GameObject*> got;
    // 0.5 normalised units at 1 per second: about 32 frames.
    drawer->TraceStroke(
        {{0.25f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}}, [&](engine::GameObject* o) { got.push_back(o); },
        rect->gameObject(), 1.0f);
    // Half the way is covered: the pen is at 0.5, or x = 100. Its radius of 40 inks up to about x
    // = 140, so 60 is painted and 175 is not. The repeated first point adds a segment of length
    // zero that must not stall the stroke.
    Frames(16);
    auto inkAt = [&](int x, int y) { return drawer->drawing_canvas->pixels[static_cast<size_t>(x + y * 200)].a; };
    EXPECT_GT(inkAt(60, 50), 0);
    EXPECT_EQ(inkAt(175, 50), 0) << "not there yet";
    EXPECT_TRUE(got.empty());
    Frames(20);
    // The stroke ends at x = 150; 180 is inked because the pen reaches 40 px further.
    EXPECT_GT(inkAt(180, 50), 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], rect->gameObject());

    int empty = 0;
    drawer->TraceStroke(
        {}, [&](engine::GameObject*) { ++empty; }, nullptr, 1.0f);
    EXPECT_EQ(empty, 1) << "no points: called back at once";

    // Strokes change the canvas buffer, so the texture is brought up to date before its pixels are
    // read.
    drawer->UpdateDrawingTexture();
    EXPECT_EQ(drawer->drawing_texture->GetPixel(140, 50).a, 1.0f);
    drawer->pasteDrawing();
    EXPECT_EQ(drawer->finished_texture->GetPixel(140, 50).a, 1.0f);
    drawer->clear();
    EXPECT_EQ(drawer->drawing_texture->GetPixel(140, 50).a, 0.0f);
    EXPECT_EQ(drawer->finished_texture->GetPixel(140, 50).a, 0.0f);
}

TEST_F(DDrawerTest, DrawingAreaMapsScreenCanvasAndWorld) {
    DDrawingArea area;
    area.SetRectTransform(rect);
    EXPECT_EQ(area.canvasWidth, 200);
    EXPECT_EQ(area.canvasHeight, 100);
    EXPECT_FLOAT_EQ(area.aspectRatio, 2.0f);
    const Vector2 c = area.Screen2Canvas(Vector2(450, 300));
    EXPECT_NEAR(c.x, 0.75f, 1e-5f);
    EXPECT_NEAR(c.y, 0.5f, 1e-5f);
    const engine::Vector3 w = area.Canvas2World(c, 0.0f);
    EXPECT_NEAR(w.x, 450.0f, 1e-3f) << "overlay UI: world units are screen pixels";
    rect->SetAnchoredPosition(Vector2(500, 300));  // moved: followed
    // The rectangle now starts at x = 400, so the same screen point gives (450 - 400) / 200.
    EXPECT_NEAR(area.Screen2Canvas(Vector2(450, 300)).x, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace vandoria
