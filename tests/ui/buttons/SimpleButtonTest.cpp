// A row of answer buttons made from the built-in template and set up in the order an
// activity calls it, on a screen canvas over the view service's banner; touched by a finger
// through the input simulator.
#include "ui/buttons/SimpleButton.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/RectTransform.h"

#include "ui/banner/UICompanionMessage.h"
#include "ui/buttons/SimpleButtonTemplate.h"
#include "ui/buttons/UIButtonExitActivity.h"
#include "ui/buttons/UIButtonExitGeneral.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Compares channel by channel, for colours that went through arithmetic. The default tolerance is
// about half of one 8-bit step (1/255, roughly 0.0039).
bool Near(const Color& a, const Color& b, float eps = 2e-3f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps &&
           std::abs(a.a - b.a) < eps;
}

// A row of three in which button 0 holds the right answer and the other two are wrong. The
// callbacks count into rights and wrongs, which the tests read to see whether a touch was taken as
// an answer.
class SimpleButtonTest : public uitest::ServicesTest {
protected:
    // Two loops are needed because SetSiblings takes the complete row, the button itself included.
    // Fatal assertions cannot be used in a constructor, so a failed creation returns early with a
    // short row, and the tests that index the row check its size first.
    SimpleButtonTest() {
        Boot();
        canvas = CreateScreenCanvas("Answers", 5);
        canvas->gameObject()->SetActive(true);
        const char* names[] = {"Cat", "Dog", "Cow"};
        for (int i = 0; i < 3; ++i) {
            SimpleButton* b = SimpleButtonTemplate::Create(canvas);
            EXPECT_TRUE(b);
            if (!b) return;
            row.emplace_back(b);
        }
        for (int i = 0; i < 3; ++i) {
            SimpleButton* b = row[static_cast<size_t>(i)].get();
            // The left edges are 0.08, 0.38 and 0.68. With a width of 0.24 that leaves gaps of
            // 0.06, and the last button ends at 0.92.
            const float left = 0.08f + 0.3f * static_cast<float>(i);
            b->SetButtonRect(0, 0, 0, 0, left, 0.3f, left + 0.24f, 0.62f);
            b->ActivateButton();
            b->SetAudioClip(AudioClip::Create(std::string(names[i]) + "_clip", 44100, 1, 44100));  // 1 s
            if (i == 0)
                b->onCorrectAnswer = [this] { ++rights; };
            else
                b->onWrongAnswer = [this] { ++wrongs; };
            b->SetButtonText(names[i]);
            b->SetSiblings(row);
            b->EnableRaycast();
        }
        Frames(2);
    }

    Vector2 At(int i) const {
        return row[static_cast<size_t>(i)]->GetComponent<RectTransform>()->GetScreenRect().center();
    }
    // Press and release get a frame each, so the button sees them as separate events; the answer
    // is given in the second frame.
    void Tap(int i) {
        InputSimulator::PressFinger(0, At(i));
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    SimpleButton& B(int i) { return *row[static_cast<size_t>(i)]; }
    Color Face(int i) { return B(i).roundedImage->color; }
    bool ShadowOn(int i) { return B(i).shadow->enabled(); }
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }
    // The cast gives null when the view service's banner is of another type, so the test using it
    // asserts the result before reading through it.
    UICompanionMessage* Banner() const {
        return dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    }

    RectTransform* canvas = nullptr;
    std::vector<Ref<SimpleButton>> row;
    int rights = 0, wrongs = 0;
};

// A right answer ends the round: the chosen button turns green and the whole row stops taking
// touches, which the later taps on a wrong and on the right button confirm through the unchanged
// counters.
TEST_F(SimpleButtonTest, TheRightAnswerLocksTheWholeRowGreenWithTheCheckmark) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_FALSE(B(0).checkmark->activeSelf());
    Tap(0);
    EXPECT_EQ(rights, 1);
    const Color green = ViewManager::instance->greenTurquoiseStrong;
    EXPECT_EQ(Face(0), green);
    EXPECT_EQ(B(0).uiText->color, Color::white());
    EXPECT_TRUE(Near(B(0).shadow->effectColor, SimpleButton::ShadowOf(green, 0.25f, 0.5f)));
    EXPECT_EQ(B(0).shadow->effectColor.a, 0.5f);
    EXPECT_TRUE(B(0).checkmark->activeSelf());
    EXPECT_TRUE(B(0).correctClicked);
    // The name was said and shown on the banner at the top.
    EXPECT_TRUE(B(0).audioSource->isPlaying());
    EXPECT_EQ(B(0).audioSource->clip->name, "Cat_clip");
    ASSERT_TRUE(Banner());
    EXPECT_EQ(Banner()->textMessage->text, "Cat");
    EXPECT_TRUE(Banner()->IsShowingMessage());
    // Every face, the right one included, now ignores touches.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(B(i).roundedImage->raycastTarget) << i;
    // This wait, the two taps and the next 0.25 s add up to 1.81 s, just short of the banner's 2
    // s. Another second takes it past the end of the stay and the hide.
    Seconds(1.5f);
    Tap(1);
    Tap(0);
    EXPECT_EQ(wrongs, 0);
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(Face(1), Color::white());
    // The banner stays for the clip's second and one more.
    Seconds(0.25f);
    EXPECT_TRUE(Banner()->IsShowingMessage());
    Seconds(1.0f);
    EXPECT_FALSE(Banner()->IsShowingMessage());
}

// A wrong answer fades from red back to white over one second and leaves the row open. A second
// tap during the fade counts as another wrong answer and begins the fade from red again.
TEST_F(SimpleButtonTest, AWrongTapFlashesRedAndASecondWithinTheSecondStartsItAgain) {
    ASSERT_EQ(row.size(), 3u);
    const Color red = ViewManager::instance->redStrong;
    // The resting colours are kept for the end. The second tap arrives while label and shadow are
    // in mid-fade, so the button must not take those passing values as the ones to return to.
    const Color label = B(1).uiText->color;
    const Color shadow = B(1).shadow->effectColor;
    Tap(1);
    EXPECT_EQ(wrongs, 1);
    EXPECT_GT(Face(1).r - Face(1).g, 0.7f) << "not red at once";
    EXPECT_EQ(B(1).uiText->color.g, 1.0f) << "the label is white";
    Seconds(0.5f);
    // The extra 1/64 is the frame of the tap itself, in which the fade had already begun.
    EXPECT_NEAR(Face(1).g, Mathf::Lerp(red.g, 1.0f, 0.5f + 1.0f / 64), 0.02f) << "halfway to white";
    Tap(1);
    EXPECT_EQ(wrongs, 2);
    EXPECT_GT(Face(1).r - Face(1).g, 0.7f) << "the flash did not start again";
    // By now 1.28 s have passed since the first tap but only 0.75 s since the second, so a face
    // that is not yet white proves the restart.
    Seconds(0.75f);  // the first flash would be over by now
    EXPECT_NE(Face(1), Color::white());
    Seconds(0.5f);
    EXPECT_EQ(Face(1), Color::white());
    EXPECT_TRUE(Near(B(1).uiText->color, label));
    EXPECT_TRUE(Near(B(1).shadow->effectColor, shadow));
    // The row still takes answers.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(B(i).roundedImage->raycastTarget) << i;
    Tap(0);
    EXPECT_EQ(rights, 1);
}

// Holding one button flattens the row, sliding off restores the others at once, and sliding back
// flattens them again. Releasing away from the button gives no answer.
TEST_F(SimpleButtonTest, WhileHeldTheOtherShadowsAreOffAndSlidingOffBringsThemBack) {
    ASSERT_EQ(row.size(), 3u);
    auto* other = B(1).GetComponent<RectTransform>();
    const Vector2 size = other->rect().size();
    InputSimulator::PressFinger(0, At(0));
    Frames(1);
    EXPECT_TRUE(B(0).pointerDown);
    EXPECT_FALSE(ShadowOn(1));
    EXPECT_FALSE(ShadowOn(2));
    EXPECT_FALSE(ShadowOn(0)) << "the overlay takes the own shadow off too";
    // The faces without shadow sink by half its depth.
    EXPECT_EQ(other->offsetMax(), Vector2(0, B(1).shadow->effectDistance.y / 2));
    // The distance points down and is negative, so adding half of it makes the face shorter from
    // the top. With a distance of -8, for example, the top edge drops by 4 and the height shrinks
    // by 4.
    EXPECT_EQ(other->rect().size().y, size.y + B(1).shadow->effectDistance.y / 2);
    Seconds(0.3f);
    EXPECT_NEAR(B(0).imageShadow->color.a, 0.25f, 1e-4f);

    // The row begins at 0.3 of the height, so a point near the lower edge at the same x is clear
    // of it.
    InputSimulator::MoveFinger(0, Vector2(At(0).x, 20));  // off every button
    Frames(1);
    EXPECT_TRUE(ShadowOn(1));
    EXPECT_TRUE(ShadowOn(2));
    EXPECT_EQ(other->rect().size(), size);
    InputSimulator::MoveFinger(0, At(0));
    Frames(1);
    EXPECT_FALSE(ShadowOn(1));
    EXPECT_FALSE(ShadowOn(2));
    InputSimulator::MoveFinger(0, Vector2(At(0).x, 20));
    Frames(1);
    InputSimulator::ReleaseFinger(0);  // released away: no answer
    Frames(1);
    EXPECT_FALSE(B(0).pointerDown);
    EXPECT_EQ(rights, 0);
    EXPECT_TRUE(ShadowOn(0));
    EXPECT_TRUE(ShadowOn(1));
    Seconds(0.3f);
    EXPECT_NEAR(B(0).imageShadow->color.a, 0.0f, 1e-4f);
}

// A ratio fitter ties width to height, so shortening the face as for plain buttons would also
// change its width. Such a button must lose its shadow with its rectangle untouched.
TEST_F(SimpleButtonTest, AButtonWithARatioFitterKeepsItsSizeWhenItsShadowGoesOff) {
    ASSERT_EQ(row.size(), 3u);
    nlohmann::json data = {{"size", {220, 220}}, {"aspect", 1.0}};
    GameObject* made = SimpleButtonTemplate::Build(data);
    made->transform()->SetParent(canvas, false);
    auto* fitted = made->GetComponent<SimpleButton>();
    // Placed above the row, which ends at 0.62, so that it does not cover the button about to be
    // pressed.
    fitted->SetButtonRect(0, 0, 0, 0, 0.3f, 0.7f, 0.6f, 0.95f);
    fitted->SetSiblings({row[0], Ref<SimpleButton>(fitted)});
    fitted->EnableRaycast();
    // The pressed button reaches the others through its own sibling list, so that list has to name
    // the new button too.
    row[0]->SetSiblings({row[0], Ref<SimpleButton>(fitted)});
    Frames(2);
    auto* rect = made->GetComponent<RectTransform>();
    const Rect placed = rect->GetScreenRect();
    InputSimulator::PressFinger(0, At(0));
    Frames(1);
    EXPECT_FALSE(fitted->shadow->enabled());
    EXPECT_EQ(rect->GetScreenRect(), placed) << "the face moved";
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_EQ(rect->GetScreenRect(), placed);
}

// The cases sit on both sides of each step. The activity button still counts 145.9 as 145 and
// 200.5 as 200, changing at 146 and 201, while the general one changes as soon as the width
// exceeds 145 or 200.
TEST_F(SimpleButtonTest, ExitButtonsTakeTheirSizeFromTheCanvasWidth) {
    struct Case {
        float width, activity, general;
    };
    const Case cases[] = {{120, 0.7f, 0.8f},  {145, 0.7f, 0.8f},    {145.9f, 0.7f, 0.85f}, {146, 0.8f, 0.85f},
                          {200, 0.8f, 0.85f}, {200.5f, 0.8f, 1.0f}, {201, 1.0f, 1.0f},     {1280, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        // New buttons are made after each change of width, so that their start code runs with that
        // value.
        DataManager::instance->width = c.width;
        GameObject* a = GameObject::Create("ButtonExit", canvas);
        a->AddComponent<RectTransform>();
        a->AddComponent<UIButtonExitActivity>();
        GameObject* g = GameObject::Create("ButtonExitGeneral", canvas);
        auto* rt = g->AddComponent<RectTransform>();
        g->AddComponent<UIButtonExitGeneral>()->rect = rt;
        Frames(1);
        EXPECT_EQ(a->transform()->localScale.x, c.activity) << c.width;
        EXPECT_EQ(g->transform()->localScale.x, c.general) << c.width;
    }
}

}  // namespace
