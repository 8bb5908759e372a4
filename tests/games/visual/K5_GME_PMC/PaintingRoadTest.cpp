// Template painting from its portal: a folder, a picture, a stroke with each brush, the
// eraser, a colour and a size, undo and redo, the camera, and back three times to leave,
// sending the one attempt.
#include "engine/platform/Gallery.h"
#include "engine/ui/Button.h"

#include "games/visual/K5_GME_PMC/PaintingFixture.h"
#include "support/LoopbackServer.h"

namespace paintingtest {
namespace {

TEST_F(PaintingTest, AFolderPictureIsPaintedWithEveryToolSavedAndLeftByThreeBacks) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(game->contentInitial->childCount(), 2) << "four entries in two rows";
    EXPECT_EQ(game->instructionsCompanion.size(), 2u);
    ASSERT_TRUE(game->instructionsCompanion[0] && game->instructionsCompanion[1]) << "instruction clips missing";
    ASSERT_TRUE(game->toolBar);
    EXPECT_EQ(game->toolBar->buttons.size(), 7u);
    EXPECT_EQ(game->toolBar->current->gameObject()->name, "regular");

    // The artwork folder, then its first picture.
    TapOption(
        Option(game->contentInitial.get(), "template_artwork_hokusai_great_wave", TypeTemplateOption::FOLDER_DRAW));
    ASSERT_EQ(game->indexCanvas, 1);
    EXPECT_EQ(game->canvasGroupFolder->alpha, 1.0f);
    EXPECT_EQ(game->canvasGroupSelector->alpha, 0.0f);
    EXPECT_EQ(game->contentFolder->childCount(), 3) << "five pictures in three rows";
    UITemplateDrawOption* first =
        Option(game->contentFolder.get(), "template_artwork_hokusai_great_wave", TypeTemplateOption::SINGLE_DRAW);
    ASSERT_TRUE(first && first->texture) << "the folder's pictures did not load";
    TapOption(first);
    ASSERT_EQ(game->indexCanvas, 2);
    EXPECT_EQ(game->rawImageTemplate->texture, first->texture);
    EXPECT_GT(game->rawImageTemplate->GetComponent<RectTransform>()->rect().width, 400.0f)
        << "the outline is not shown";
    EXPECT_TRUE(K5_GME_PMC::played);
    EXPECT_EQ(host->coins->coinsTotalWon, 5);
    ASSERT_EQ(host->attempts.size(), 1u);

    // Each brush paints; the eraser takes paint away.
    int before = Painted();
    Stroke(0.2f);
    EXPECT_GT(Painted(), before) << "regular";
    for (const char* tool : {"wide", "pencil"}) {
        TapTool(tool);
        EXPECT_EQ(game->toolBar->current->gameObject()->name, tool);
        before = Painted();
        Stroke(tool == std::string("wide") ? 0.4f : 0.6f);
        EXPECT_GT(Painted(), before) << tool;
    }
    TapTool("eraser");
    before = Painted();
    Drag(OnSheet(0.5f, 0.1f), OnSheet(0.5f, 0.7f), 12);
    EXPECT_LT(Painted(), before) << "the eraser took nothing";
    // A colour from the strip, then the size slider, then a wide stroke in that colour.
    TapTool("palette");
    ASSERT_TRUE(game->colorSelector->gameObject()->activeSelf());
    const Rect strip = game->colorSelector->GetComponent<RectTransform>()->GetScreenRect();
    Tap(Vector2(strip.x + strip.width * 0.3f, strip.center().y));
    Frames(1);
    const Rgba32 picked = game->drawer->drawingCanvas.pen_color;
    EXPECT_NE(picked, (Rgba32{0, 0, 0, 255})) << "the strip gave no colour";
    TapTool("size");
    EXPECT_FALSE(game->colorSelector->gameObject()->activeSelf());
    ASSERT_TRUE(game->sizeSelector->gameObject()->activeSelf());
    const Rect track = game->sizeSelector->GetComponent<RectTransform>()->GetScreenRect();
    Tap(Vector2(track.x + 2.0f, track.center().y));
    EXPECT_NEAR(game->drawer->baseSize, 2.0f - (2.0f - 0.5f) * game->sizeSelector->value(), 1e-4f);
    TapTool("wide");
    EXPECT_FALSE(game->sizeSelector->gameObject()->activeSelf());
    EXPECT_FALSE(game->drawer->drawingCanvas.eraserMode);
    Stroke(0.85f);
    const Rgba32 px = PixelAt(0.5f, 0.85f);
    EXPECT_EQ(px.r, picked.r);
    EXPECT_EQ(px.g, picked.g);
    EXPECT_EQ(px.b, picked.b);

    // Undo takes the last stroke away, redo brings it back.
    const std::vector<Rgba32> painted = game->drawer->drawingCanvas.pixels;
    Tap(game->drawingCanvas->Find("undoButton")->GetComponent<Button>());
    EXPECT_NE(game->drawer->drawingCanvas.pixels, painted);
    EXPECT_EQ(PixelAt(0.5f, 0.85f).a, 0);
    Tap(game->drawingCanvas->Find("redoButton")->GetComponent<Button>());
    EXPECT_EQ(game->drawer->drawingCanvas.pixels, painted);

    // The camera saves the picture and gives the brush back; presses meanwhile are ignored.
    TapTool("camera");
    EXPECT_TRUE(game->toolBar->locked);
    TapTool("pencil");
    EXPECT_EQ(game->toolBar->current->gameObject()->name, "camera");
    Seconds(1.1f);
    ASSERT_EQ(Gallery::requests().size(), 1u);
    EXPECT_EQ(Gallery::requests()[0].file, "corvane_draw_2024-05-01_10-20-30");
    EXPECT_EQ(Gallery::requests()[0].album, "Corvane");
    EXPECT_EQ(Gallery::requests()[0].type, "png");
    EXPECT_FALSE(game->toolBar->locked);
    EXPECT_EQ(game->toolBar->current->gameObject()->name, "wide");

    // Back: the folder, the first selector, out to the world with the one attempt.
    Tap(game->buttonBack.get());
    EXPECT_EQ(game->indexCanvas, 1);
    EXPECT_EQ(game->canvasGroupFolder->alpha, 1.0f);
    Tap(game->buttonBack.get());
    EXPECT_EQ(game->indexCanvas, 0);
    EXPECT_EQ(game->canvasGroupSelector->alpha, 1.0f);
    EXPECT_EQ(game->canvasGroupFolder->alpha, 0.0f);
    Tap(game->buttonBack.get());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << "not back in the world; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_GME_PMC");
    EXPECT_EQ(body["coins"], 5);
    ASSERT_EQ(body["conceptAttempts"].size(), 1u);
    EXPECT_EQ(body["conceptAttempts"][0]["achievementCardSlug"], "UAC_PMCP");
    EXPECT_EQ(body["conceptAttempts"][0]["conceptSlug"], "masterpiece_painted");

    // Again in the same run: a blank page records nothing.
    Open();
    TapOption(Option(game->contentInitial.get(), "", TypeTemplateOption::NEW));
    EXPECT_EQ(game->indexCanvas, 1);
    EXPECT_EQ(host->attempts.size(), 0u);
}

}  // namespace
}  // namespace paintingtest
