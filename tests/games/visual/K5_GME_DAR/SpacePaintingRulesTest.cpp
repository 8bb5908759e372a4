// The painting rules a child meets: touches on the controls paint nothing and a stroke that
// ends over one is not continued by the next touch; the colour slider switches painting off
// until the colours close; one shape a touch; the last star emitter is the one stopped.
#include "engine/ui/Slider.h"

#include "games/visual/K5_GME_DAR/SpacePaintingFixture.h"

namespace spacepaintingtest {
namespace {

Vector2 CentreOf(const Ref<GameObject>& go) { return go->GetComponent<RectTransform>()->GetScreenRect().center(); }

TEST_F(SpacePaintingTest, TouchesOnTheControlsPaintNothing) {
    Open();
    // Before Play nothing paints.
    Drag(InScene(0.1f, 0.5f), InScene(0.5f, 0.5f), 6);
    EXPECT_TRUE(Strokes().empty());
    Play();
    // A touch that starts on the tool column paints nothing, even once off it.
    const Vector2 column = CentreOf(game->controlsContainer) + Vector2(0, 40);
    Drag(column, InScene(0.4f, 0.5f), 10);
    EXPECT_TRUE(Strokes().empty()) << "a touch from a control painted";
    // A stroke into the column stops growing there.
    InputSimulator::PressFinger(0, InScene(0.5f, 0.3f));
    Step();
    for (int i = 1; i <= 6; ++i) {
        InputSimulator::MoveFinger(0, InScene(0.5f + 0.05f * i, 0.3f));
        Step();
    }
    ASSERT_EQ(Strokes().size(), 1u);
    const int grown = Strokes()[0]->positionCount();
    EXPECT_GE(grown, 6);
    for (int i = 1; i <= 4; ++i) {
        InputSimulator::MoveFinger(0, column + Vector2(0, -10.0f * i));
        Step();
    }
    EXPECT_EQ(Strokes()[0]->positionCount(), grown) << "the stroke grew over a control";
    // Lifted over the column: the next touch starts a stroke of its own.
    InputSimulator::ReleaseFinger(0);
    Step();
    Drag(InScene(0.1f, 0.8f), InScene(0.3f, 0.8f), 6);
    ASSERT_EQ(Strokes().size(), 2u) << "the next touch went on with the old stroke";
    EXPECT_EQ(Strokes()[0]->positionCount(), grown);
}

TEST_F(SpacePaintingTest, TheColourSliderStopsPaintingUntilTheColoursClose) {
    Open();
    Play();
    TapImage(game->btnPalette);
    ASSERT_TRUE(game->controlsColor->activeSelf());
    auto* slider = game->controlsColor->GetComponent<Slider>();
    const Rect strip = game->controlsColor->GetComponent<RectTransform>()->GetScreenRect();
    Tap(Vector2(strip.x + strip.width * 0.5f, strip.center().y));
    EXPECT_FALSE(game->isDrawing);
    const Color picked = game->colorPalette.Evaluate(slider->value());
    EXPECT_EQ(game->brushCurrentColor, picked);
    EXPECT_EQ(game->colorHandle->color, picked);
    EXPECT_NE(picked, Color(1, 0, 0, 1));
    Drag(InScene(0.1f, 0.5f), InScene(0.5f, 0.5f), 6);
    EXPECT_TRUE(Strokes().empty()) << "painted while the colour was being chosen";
    // The palette button closes the colours and gives painting back, in the new colour.
    TapImage(game->btnPalette);
    EXPECT_FALSE(game->controlsColor->activeSelf());
    EXPECT_TRUE(game->isDrawing);
    Drag(InScene(0.1f, 0.5f), InScene(0.5f, 0.5f), 6);
    ASSERT_EQ(Strokes().size(), 1u);
    EXPECT_EQ(Strokes()[0]->startColor, picked);
    EXPECT_EQ(Strokes()[0]->endColor, picked);
    // Choosing a shape also gives painting back after the slider.
    TapImage(game->btnPalette);
    Tap(Vector2(strip.x + strip.width * 0.8f, strip.center().y));
    EXPECT_FALSE(game->isDrawing);
    TapImage(game->btnShape);
    TapImage(game->btnShapeSphere);
    EXPECT_TRUE(game->isDrawing);
    EXPECT_EQ(game->currentShape->name, "sphere");
}

TEST_F(SpacePaintingTest, OneShapeATouchAndTheLastStarEmitterStopped) {
    Open();
    Play();
    TapImage(game->btnShape);
    TapImage(game->btnShapeCube);
    for (int i = 0; i < 3; ++i) Drag(InScene(0.15f + 0.3f * i, 0.4f), InScene(0.2f + 0.3f * i, 0.45f), 5);
    EXPECT_EQ(Shapes().size(), 3u) << "one shape for each touch";
    for (DAR_Shape* s : Shapes()) EXPECT_EQ(s->transform()->rotation(), Quaternion::identity());

    TapImage(game->btnStar);
    InputSimulator::PressFinger(0, InScene(0.3f, 0.8f));
    Step();
    for (int i = 1; i <= 5; ++i) {
        InputSimulator::MoveFinger(0, InScene(0.3f + 0.02f * i, 0.8f));
        Step();
    }
    const size_t made = Stars().size();
    EXPECT_GE(made, 5u) << "an emitter a held frame";
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_EQ(Stars().size(), made) << "no emitter once lifted";
    ASSERT_TRUE(game->currentParticlesPen);
    EXPECT_FALSE(game->currentParticlesPen->isEmitting());
    int emitting = 0;
    for (ParticleSystem* ps : Stars()) emitting += ps->isEmitting();
    EXPECT_GT(emitting, 0) << "only the last emitter stops; the earlier ones go on twinkling";
}

}  // namespace
}  // namespace spacepaintingtest
