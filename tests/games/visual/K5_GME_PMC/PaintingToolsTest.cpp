// The painting game's selectors and tools on its real scene: the selector rows, the back
// button's way through the views, a new picture clearing painting and history, the tool
// settings, the size mapping, the colour pick and the locked bar.
#include "engine/ui/Button.h"

#include "games/visual/K5_GME_PMC/PaintingFixture.h"

namespace paintingtest {
namespace {

TEST_F(PaintingTest, SevenPicturesMakeFourRowsTheLastWithAnInvisibleSlotAndAFolderAgainRebuilds) {
    Open();
    // The fairy-tale folder sits in the second row: scrolled up to it first.
    UITemplateDrawOption* folder =
        Option(game->contentInitial.get(), "template_redcap_basket", TypeTemplateOption::FOLDER_DRAW);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->transform()->parent()->gameObject()->name, "row_1");
    Drag(Vector2(640, 200), Vector2(640, 700), 10);
    Seconds(1.0f);
    TapOption(folder);
    ASSERT_EQ(game->indexCanvas, 1);
    ASSERT_EQ(game->contentFolder->childCount(), 4);
    EXPECT_EQ(game->contentFolder->GetChild(3)->gameObject()->name, "row_3");
    Transform* last = game->contentFolder->GetChild(3);
    ASSERT_EQ(last->childCount(), 2);
    auto* filler = last->GetChild(1)->GetComponent<CanvasGroup>();
    ASSERT_TRUE(filler);
    EXPECT_EQ(filler->alpha, 0.0f);
    EXPECT_FALSE(filler->blocksRaycasts);
    EXPECT_FLOAT_EQ(game->contentFolder->sizeDelta().y, 4 * game->hRow + 0.05f * dm->height);
    for (auto* o : game->contentFolder->GetComponentsInChildren<UITemplateDrawOption>())
        if (o->gameObject()->name != "filler") EXPECT_TRUE(o->texture) << o->idImage;
    // Back and into the artwork folder: the seven's rows are switched off, three new ones made.
    Tap(game->buttonBack.get());
    ASSERT_EQ(game->indexCanvas, 0);
    Drag(Vector2(640, 700), Vector2(640, 100), 10);
    Seconds(1.0f);
    TapOption(
        Option(game->contentInitial.get(), "template_artwork_hokusai_great_wave", TypeTemplateOption::FOLDER_DRAW));
    ASSERT_EQ(game->indexCanvas, 1);
    int active = 0;
    for (int i = 0; i < game->contentFolder->childCount(); ++i)
        active += game->contentFolder->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(game->contentFolder->childCount(), 7);
    EXPECT_EQ(active, 3);
}

TEST_F(PaintingTest, BackLeadsThroughTheViewsAsTheTableSays) {
    Open();
    struct Case {
        const char* entry;  // "" blank page, else the single picture of the first selector
        int indexAfter;
        int backsToClose;
    };
    // The blank page paints at 1: two backs to leave; the single picture paints at 0: one.
    for (const Case& c : {Case{"", 1, 2}, Case{"template_artwork_mondrian_composition", 0, 1}}) {
        SCOPED_TRACE(c.entry);
        if (!game) Open();
        const auto type = *c.entry ? TypeTemplateOption::SINGLE_DRAW : TypeTemplateOption::NEW;
        UITemplateDrawOption* o = Option(game->contentInitial.get(), c.entry, type);
        if (type == TypeTemplateOption::SINGLE_DRAW) {
            Drag(Vector2(640, 200), Vector2(640, 700), 10);
            Seconds(1.0f);
        }
        TapOption(o);
        EXPECT_EQ(game->indexCanvas, c.indexAfter);
        EXPECT_EQ(game->canvasGroupSelector->alpha, 0.0f);
        for (int i = 0; i < c.backsToClose - 1; ++i) {
            Tap(game->buttonBack.get());
            EXPECT_EQ(game->canvasGroupSelector->alpha, 1.0f);
        }
        Tap(game->buttonBack.get());
        ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << Active();
        game = nullptr;
    }
}

TEST_F(PaintingTest, ANewPictureClearsPaintingAndHistoryGoingBackKeepsThem) {
    Open();
    TapOption(Option(game->contentInitial.get(), "", TypeTemplateOption::NEW));
    Stroke(0.3f);
    Stroke(0.6f);
    const int painted = Painted();
    ASSERT_GT(painted, 0);
    // Off the sheet a press paints nothing; a stroke running off it goes on until released.
    Drag(Vector2(16, 400), Vector2(30, 300), 4);  // the margin left of the sheet
    EXPECT_EQ(Painted(), painted);
    InputSimulator::PressFinger(0, OnSheet(0.5f, 0.45f));
    Step();
    InputSimulator::MoveFinger(0, Vector2(640, 790));
    Step();
    InputSimulator::MoveFinger(0, OnSheet(0.9f, 0.45f));
    Step();
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_GT(PixelAt(0.9f, 0.45f).a, 0) << "the stroke stopped when it left the sheet";
    EXPECT_TRUE(game->drawer->drawingCanvas.canUndo);
    // Back to the selector and the same blank page again: a new picture, a clean sheet.
    Tap(game->buttonBack.get());
    EXPECT_GT(Painted(), painted) << "going back keeps the painting";
    TapOption(Option(game->contentInitial.get(), "", TypeTemplateOption::NEW));
    EXPECT_EQ(Painted(), 0);
    EXPECT_FALSE(game->drawer->drawingCanvas.canUndo);
    Tap(game->drawingCanvas->Find("undoButton")->GetComponent<Button>());
    EXPECT_EQ(Painted(), 0) << "undo found an old state";
    Stroke(0.5f);
    Tap(game->drawingCanvas->Find("undoButton")->GetComponent<Button>());
    EXPECT_EQ(Painted(), 0);
    Stroke(0.2f);
    const int again = Painted();
    Tap(game->drawingCanvas->Find("redoButton")->GetComponent<Button>());
    EXPECT_EQ(Painted(), again) << "redo after a new stroke";
}

TEST_F(PaintingTest, EachToolSetsTheBrushAndTheSizeSliderMapsToItsRange) {
    Open();
    TapOption(Option(game->contentInitial.get(), "", TypeTemplateOption::NEW));
    DCanvas& canvas = game->drawer->drawingCanvas;
    struct Case {
        const char* tool;
        float penSize, brushNoise, brushFade, minBase;
        bool eraser;
    };
    // The eraser keeps the last brush's minimum (the pencil's 0.5).
    const Case cases[] = {{"wide", 0.05f, 0.0f, 0.0001f, 0.1f, false},
                          {"pencil", 0.005f, 1.0f, 0.0f, 0.5f, false},
                          {"eraser", 0.03f, 0.0f, 0.0f, 0.5f, true},
                          {"regular", 0.03f, 0.0f, 0.0001f, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        TapTool(c.tool);
        EXPECT_FLOAT_EQ(game->drawer->penSize, c.penSize);
        EXPECT_FLOAT_EQ(canvas.brushNoise, c.brushNoise);
        EXPECT_FLOAT_EQ(canvas.brushFade, c.brushFade);
        EXPECT_FLOAT_EQ(game->minBase, c.minBase);
        EXPECT_EQ(canvas.eraserMode, c.eraser) << "the eraser is off once another tool is chosen";
        EXPECT_NEAR(game->drawer->baseSize, c.minBase + (2.0f - c.minBase) * (1.0f - K5_GME_PMC::SIZE_START), 1e-4f);
    }
    // The slider's ends: full left is the largest brush, full right the tool's smallest.
    TapTool("size");
    const Rect track = game->sizeSelector->GetComponent<RectTransform>()->GetScreenRect();
    for (auto [x, expected] : {std::pair{track.x + 1.0f, 2.0f}, std::pair{track.x + track.width - 1.0f, 0.1f}}) {
        Tap(Vector2(x, track.center().y));
        EXPECT_NEAR(game->drawer->baseSize, expected, 0.02f);
    }
    // A stroke with the largest size is twice the pen of the tool at size 1.
    Tap(Vector2(track.x + 1.0f, track.center().y));
    TapTool("regular");
    Stroke(0.5f);
    EXPECT_EQ(canvas.pen->w, 2 * static_cast<int>(0.03f * canvas.w * game->drawer->baseSize))
        << "the pen mask is twice its radius";
}

TEST_F(PaintingTest, TheStripPicksRoundingHalvesToEvenAndStopsOnceHidden) {
    Open();
    struct Case {
        float in;
        uint8_t out;
    };
    // 0.5 / 255 .. : halves go to the even neighbour; out of range clamps.
    for (const Case& c : {Case{0.5f / 255.0f, 0}, Case{1.5f / 255.0f, 2}, Case{2.5f / 255.0f, 2}, Case{-0.3f, 0},
                          Case{1.7f, 255}, Case{254.5f / 255.0f, 254}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ColorSelector::ToBytes(Color(c.in, c.in, c.in, 1)).r, c.out);
    }
    TapOption(Option(game->contentInitial.get(), "", TypeTemplateOption::NEW));
    TapTool("palette");
    const Rect strip = game->colorSelector->GetComponent<RectTransform>()->GetScreenRect();
    Tap(Vector2(strip.x + strip.width * 0.5f, strip.center().y));
    const Color expected = game->colorSelector->texture->GetPixel(
        static_cast<int>(game->colorSelector->slider->value() * game->colorSelector->texture->width()),
        game->colorSelector->texture->height() / 2);
    EXPECT_EQ(game->drawer->drawingCanvas.pen_color, ColorSelector::ToBytes(expected));
    EXPECT_EQ(game->colorSelector->circle->color, expected);
    TapTool("wide");
    EXPECT_FALSE(game->colorSelector->gameObject()->activeSelf());
    game->colorSelector->slider->SetValue(0.9f);  // hidden, nothing reads it
    Frames(2);
    EXPECT_EQ(game->drawer->drawingCanvas.pen_color, ColorSelector::ToBytes(expected));
}

}  // namespace
}  // namespace paintingtest
