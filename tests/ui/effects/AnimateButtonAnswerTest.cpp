/*
 * Plays the wrong-answer flash of a button in quarter-second frames and checks the colours after
 * each step. The constructor wires one image and one label to the component and gives the flash
 * one second. The colours are chosen so that a single channel shows the progress p: the image's
 * green rises from 0 to 1, and the label's blue falls from 1 to 0.
 */
#include "ui/effects/AnimateButtonAnswer.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class AnimateButtonAnswerTest : public testsupport::EngineTest {
protected:
    AnimateButtonAnswerTest() {
        GameObject* go = GameObject::Create("answer");
        circle = GameObject::Create("circle", go->transform())->AddComponent<Image>();
        label = GameObject::Create("label", go->transform())->AddComponent<Text>();
        button = go->AddComponent<AnimateButtonAnswer>();
        button->buttonImages = {circle};
        button->buttonText = label;
        button->buttonColor = Color::white();
        button->wrongAnswerButtonColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        button->textColor = Color::black();
        button->wrongAnswerTextColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        button->duration = 1.0f;
    }
    Image* circle;
    Text* label;
    AnimateButtonAnswer* button;
};

TEST_F(AnimateButtonAnswerTest, FlashBlendsBackAndTheLabelJumpsAtHalfway) {
    // Run first so that the frame time is already 0.25 s when WrongAnswer takes its step inside
    // the call.
    Frames(1, 0.25f);
    button->WrongAnswer();  // first step in this call, with this frame's 0.25 s
    EXPECT_FLOAT_EQ(circle->color.g, 0.25f);
    EXPECT_EQ(label->color, Color(0.0f, 0.0f, 1.0f, 1.0f));  // first half: still wrong
    Frames(1, 0.25f);                                        // p = 0.5, not above it
    EXPECT_FLOAT_EQ(circle->color.g, 0.5f);
    EXPECT_EQ(label->color, Color(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(1, 0.25f);  // p = 0.75
    EXPECT_FLOAT_EQ(circle->color.g, 0.75f);
    // Past halfway the label takes the blend for the current p, so its blue drops from 1 straight
    // to 1 - 0.75 = 0.25.
    EXPECT_FLOAT_EQ(label->color.b, 0.25f);
    // One frame brings p to 1, and the extra one lets the routine end.
    Frames(2, 0.25f);
    EXPECT_EQ(circle->color, Color::white());
    EXPECT_EQ(label->color, Color::black());
    EXPECT_FALSE(button->animationRtn.IsRunning());
}

TEST_F(AnimateButtonAnswerTest, SecondWrongAnswerRestartsFromTheWrongColours) {
    Frames(1, 0.25f);
    button->WrongAnswer();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(circle->color.g, 0.75f);
    button->WrongAnswer();
    // The restart takes its first step within the call, so green falls back from 0.75 to 0.25, not
    // to 0.
    EXPECT_FLOAT_EQ(circle->color.g, 0.25f);
    EXPECT_EQ(label->color, Color(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(1, 0.25f);
    // Only one flash runs: one step per frame.
    EXPECT_FLOAT_EQ(circle->color.g, 0.5f);
}

}  // namespace
