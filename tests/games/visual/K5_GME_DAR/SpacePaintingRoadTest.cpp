// Space painting from its portal: Play grants the card once, a pen stroke, stars, two shapes
// placed, one dragged and pinched, the camera's picture, then the exit button sending the one
// attempt; a second entry grants nothing.
#include "engine/platform/Gallery.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "games/visual/K5_GME_DAR/SpacePaintingFixture.h"
#include "support/LoopbackServer.h"

namespace spacepaintingtest {
namespace {

TEST_F(SpacePaintingTest, PaintsStrokesStarsAndShapesSavesAPictureAndLeavesByTheExitButton) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(K5_GME_DAR::instance, game.get());
    EXPECT_EQ(ActivityManager::activityIntelligence, "VIS");
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_EQ(host->canvasGroupButtonExit->alpha, 1.0f) << "the exit button shows first";
    ASSERT_EQ(game->shapes.size(), 3u);
    for (const auto& s : game->shapes) ASSERT_TRUE(s) << "a shape model is missing";
    ASSERT_TRUE(game->strokeTemplate && game->starTemplate && game->cameraClick);
    ASSERT_EQ(game->instructionsCompanion.size(), 1u);
    EXPECT_TRUE(game->instructionsCompanion[0]) << "the instruction clip is missing";
    for (const Ref<Image>* b : {&game->btnPen, &game->btnStar, &game->btnShape, &game->btnPalette, &game->btnPhoto,
                                &game->btnShapeCube, &game->btnShapePyramid, &game->btnShapeSphere,
                                &game->btnShapeCircle, &game->btnShapeRectangle, &game->btnShapeTriangle})
        EXPECT_TRUE((*b)->sprite) << (*b)->gameObject()->name << " has no icon";
    EXPECT_FALSE(game->controlsContainer->activeSelf()) << "controls before Play";
    EXPECT_EQ(game->indicator->parent(), game->btnPen->transform()) << "the pen is marked first";
    EXPECT_FALSE(game->isDrawing);
    EXPECT_FALSE(K5_GME_DAR::played);

    // Play: the controls, the pen, the card at once.
    Play();
    EXPECT_TRUE(game->controlsContainer->activeSelf());
    EXPECT_FALSE(game->playButton->gameObject()->activeSelf());
    EXPECT_EQ(game->drawMode, K5_GME_DAR::DRAWMODE::PEN);
    EXPECT_TRUE(K5_GME_DAR::played);
    EXPECT_EQ(host->coins->coinsTotalWon, 5);
    ASSERT_EQ(host->attempts.size(), 1u);

    // A pen stroke follows the finger 30 units in front of the view, in red.
    const Quaternion view = Camera::main()->transform()->rotation();
    Drag(InScene(0.1f, 0.5f), InScene(0.6f, 0.5f), 12);
    ASSERT_EQ(Strokes().size(), 1u);
    TrailRenderer* stroke = Strokes()[0];
    EXPECT_GE(stroke->positionCount(), 10);
    EXPECT_EQ(stroke->startColor, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(stroke->widthMultiplier, 1.0f);
    const Vector3 first = Camera::main()->WorldToScreenPoint(stroke->GetPosition(0));
    EXPECT_NEAR(first.x, InScene(0.1f, 0.5f).x, 1.0f);
    EXPECT_NEAR(first.z, 30.0f, 0.01f);
    EXPECT_EQ(Camera::main()->transform()->rotation(), view) << "a painting drag turned the view";
    Seconds(1.0f);
    EXPECT_GE(stroke->positionCount(), 10) << "the stroke stays";

    // Stars: a fresh emitter every held frame.
    TapImage(game->btnStar);
    EXPECT_EQ(game->drawMode, K5_GME_DAR::DRAWMODE::STAR);
    EXPECT_EQ(game->indicator->parent(), game->btnStar->transform());
    Drag(InScene(0.2f, 0.2f), InScene(0.4f, 0.3f), 6);
    EXPECT_GE(Stars().size(), 6u);
    ASSERT_TRUE(game->currentParticlesPen);
    EXPECT_FALSE(game->currentParticlesPen->isEmitting()) << "the last emitter goes on";
    int twinkling = 0;
    for (ParticleSystem* ps : Stars())
        for (const Particle& p : ps->particles()) {
            ++twinkling;
            EXPECT_NEAR(Camera::main()->WorldToScreenPoint(ps->WorldPosition(p)).z, 30.0f, 1.0f);
        }
    EXPECT_GT(twinkling, 6) << "no stars along the drag";

    // Shapes: the row, the pyramid, one shape a touch in the strong colours in turn.
    TapImage(game->btnShape);
    ASSERT_TRUE(game->controlsShape->activeSelf());
    TapImage(game->btnShapePyramid);
    EXPECT_FALSE(game->controlsShape->activeSelf());
    EXPECT_EQ(game->drawMode, K5_GME_DAR::DRAWMODE::SHAPE);
    ASSERT_TRUE(game->currentShape);
    EXPECT_EQ(game->currentShape->name, "pyramid");
    Drag(InScene(0.3f, 0.7f), InScene(0.35f, 0.7f), 4);
    ASSERT_EQ(Shapes().size(), 1u) << "one shape for the touch";
    Tap(InScene(0.75f, 0.3f));
    ASSERT_EQ(Shapes().size(), 2u);
    auto colourOf = [](DAR_Shape* s) {
        return s->GetComponentInChildren<MeshRenderer>()->material()->color();
    };
    EXPECT_NE(colourOf(Shapes()[0]), colourOf(Shapes()[1]));
    DAR_Shape* placed = nullptr;
    for (DAR_Shape* s : Shapes())
        if (OnScreen(s->transform()).x > InScene(0.6f, 0).x) placed = s;
    ASSERT_TRUE(placed);
    EXPECT_NEAR(Camera::main()->WorldToScreenPoint(placed->transform()->position()).z, 32.0f, 0.01f);

    // Dragged at its depth: no new shape.
    const Vector2 from = OnScreen(placed->transform());
    const Vector3 before = placed->transform()->position();
    Drag(from, from + Vector2(-150, 80), 8);
    EXPECT_EQ(Shapes().size(), 2u) << "a drag on a shape made another";
    const Vector2 now = OnScreen(placed->transform());
    EXPECT_NEAR(now.x, from.x - 150, 2.0f);
    EXPECT_NEAR(now.y, from.y + 80, 2.0f);
    EXPECT_NEAR(Camera::main()->WorldToScreenPoint(placed->transform()->position()).z,
                Camera::main()->WorldToScreenPoint(before).z, 0.01f);
    EXPECT_FALSE(game->touching3D);

    // Pinched wider with a second finger while the first holds it.
    const Vector2 at = OnScreen(placed->transform());
    InputSimulator::PressFinger(0, at);
    Step();
    EXPECT_TRUE(game->touching3D);
    InputSimulator::PressFinger(1, at + Vector2(60, 0));
    Step();
    for (int i = 1; i <= 6; ++i) {
        InputSimulator::MoveFinger(1, at + Vector2(60 + 20 * i, 0));
        Step();
    }
    InputSimulator::ReleaseFinger(1);
    Step();
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_NEAR(Vector3(placed->transform()->localScale).x, 3.0f, 0.05f);
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_FALSE(game->touching3D);

    // The camera: the controls hide, the picture is saved, the shutter shows, all comes back.
    TapImage(game->btnPhoto);
    EXPECT_FALSE(game->controlsContainer->activeSelf());
    Seconds(0.2f);
    ASSERT_EQ(Gallery::requests().size(), 1u);
    EXPECT_EQ(Gallery::requests()[0].file, "vandoria_3d_art_2024-05-01_10-20-30");
    EXPECT_EQ(Gallery::requests()[0].album, "Vandoria");
    EXPECT_EQ(Gallery::requests()[0].type, "png");
    Seconds(0.5f);
    EXPECT_TRUE(game->photoShutterAnimation->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(game->photoShutterAnimation->activeSelf());
    EXPECT_TRUE(game->controlsContainer->activeSelf());
    EXPECT_EQ(host->attempts.size(), 1u) << "the card is granted once";

    // The exit button: back in the world with the one attempt.
    Tap(host->canvasGroupButtonExit->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << "not back in the world; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_GME_DAR");
    EXPECT_EQ(body["coins"], 5);
    ASSERT_EQ(body["conceptAttempts"].size(), 1u);
    EXPECT_EQ(body["conceptAttempts"][0]["achievementCardSlug"], "UAC_PDAR");
    EXPECT_EQ(body["conceptAttempts"][0]["conceptSlug"], "3d_painted");
    EXPECT_TRUE(body["conceptAttempts"][0]["success"].get<bool>());

    // Again in the same run: Play and painting grant nothing.
    Open();
    Play();
    Drag(InScene(0.1f, 0.5f), InScene(0.5f, 0.5f), 6);
    EXPECT_EQ(host->attempts.size(), 0u);
}

}  // namespace
}  // namespace spacepaintingtest
