/*
 * Runs sprite fades frame by frame and checks their alpha against sums worked out by hand. Fades
 * start through static calls and are carried by one fader component, reachable as the shared
 * instance; a fade makes that fader when the scene has none. A frame lasts 1/64 s, which binary
 * floats hold exactly, so several checks can compare alpha with plain equality. Destroying the
 * fader or quitting the application ends the fades under way.
 */
#include "util/effects/Fading2D.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

class Fading2DTest : public testsupport::EngineTest {
protected:
    Fading2DTest() { Frames(1); }  // a frame time exists, as in the game
    SpriteRenderer* Sprite(const std::string& name, Color c) {
        auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        sr->color = c;
        return sr;
    }
    Fading2D* MakeFader() {
        auto* f = GameObject::Create("fader")->AddComponent<Fading2D>();
        Frames(1);
        return f;
    }
};

TEST_F(Fading2DTest, AFadeStepsByFrameTimeAndEndsAtOrPastItsTarget) {
    MakeFader();
    SpriteRenderer* sr = Sprite("card", Color(1, 0.5f, 0.25f, 0));
    Fading2D::FadeIn(sr, 1000);
    int steps = 1;  // the first step runs at the call
    // The bound of 200 ends the loop even if the fade never arrives. A 1000 ms fade adds 1/64 a
    // step, so the step at the call and 63 frames bring alpha to 1.
    while (sr->color.a < 1.0f && steps < 200) {
        Frames(1);
        ++steps;
    }
    EXPECT_EQ(steps, 64) << "1000 ms at 1/64 s a frame";
    EXPECT_GE(sr->color.a, 1.0f);
    EXPECT_EQ(sr->color.r, 1.0f);
    EXPECT_EQ(sr->color.g, 0.5f);
    EXPECT_EQ(sr->color.b, 0.25f);

    // 300 ms down: steps of 1/64 x 1000/300, the last one past 0 and not clamped.
    Fading2D::FadeOut(sr, 300);
    // A step is about 0.052, so 20 steps take alpha from 1 to about -0.042, less than one step
    // below 0. The frames left over show that the fade has stopped there.
    Frames(40);
    const float step = (1.0f / 64.0f) * (1000.0f / 300.0f);
    EXPECT_LT(sr->color.a, 0.0f);
    EXPECT_GT(sr->color.a, -step);

    SpriteRenderer* full = Sprite("full", Color(0.2f, 0.4f, 0.6f, 1));
    Fading2D::FadeIn(full, 500);
    Frames(5);
    EXPECT_EQ(full->color, Color(0.2f, 0.4f, 0.6f, 1)) << "already at alpha 1";

    Fading2D::AlphaZero(full);
    EXPECT_EQ(full->color, Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(Fading2DTest, DestroyingTheFaderOrQuittingStopsEveryFade) {
    Fading2D* fader = MakeFader();
    EXPECT_EQ(Fading2D::instance.get(), fader);
    SpriteRenderer* a = Sprite("a", Color(1, 1, 1, 0));
    SpriteRenderer* b = Sprite("b", Color(1, 1, 1, 1));
    Fading2D::FadeIn(a, 1000);
    Fading2D::FadeOut(b, 1000);
    // Nine frames and the step made at the call give ten steps of 1/64.
    Frames(9);
    const float aAlpha = a->color.a, bAlpha = b->color.a;
    EXPECT_FLOAT_EQ(aAlpha, 10.0f / 64.0f);
    Destroy(fader->gameObject());
    Frames(10);
    EXPECT_FALSE(Fading2D::instance);
    EXPECT_EQ(a->color.a, aAlpha + 1.0f / 64.0f) << "at most the frame it was destroyed in";
    EXPECT_EQ(b->color.a, bAlpha - 1.0f / 64.0f);

    Fading2D* second = MakeFader();
    Fading2D::FadeIn(a, 1000);
    Frames(2);
    const float before = a->color.a;
    player->SendApplicationQuit();
    Frames(3);
    // Quitting stops the fade at once but, unlike destruction, leaves the instance set.
    EXPECT_EQ(a->color.a, before);
    EXPECT_EQ(Fading2D::instance.get(), second);
}

TEST_F(Fading2DTest, AFadeWithNoFaderInTheSceneMakesOneAndRuns) {
    SpriteRenderer* sr = Sprite("letter", Color(0, 0, 1, 0));
    ASSERT_FALSE(Fading2D::instance);
    Fading2D::FadeIn(sr, 250);
    GameObject* made = GameObject::Find("Fading2D");
    ASSERT_TRUE(made);
    EXPECT_EQ(Fading2D::instance.get(), made->GetComponent<Fading2D>());
    // A 250 ms fade moves 1/16 a step and needs 16 steps, so 20 frames are enough.
    Frames(20);
    EXPECT_GE(sr->color.a, 1.0f);
    Fading2D::FadeOut(sr, 0);  // no duration: at its end at once
    EXPECT_EQ(sr->color.a, 0.0f);
    EXPECT_EQ(GameObject::Find("Fading2D"), made) << "the one fader serves again";
}

}  // namespace
}  // namespace vandoria
