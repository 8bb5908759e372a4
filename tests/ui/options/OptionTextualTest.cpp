/*
 * Taps an answer option and follows its look over time. The tap goes through the button's listener
 * to Touch, which asks onSelect and then, unless vetoed, colours the bar for a right or wrong
 * answer and hides the hint. The first fixture has a bare canvas with one option; the second boots
 * the services, because hiding the banner needs the view manager. Delays are checked by counting
 * frames of 1/64 s, or of 1/32 s where a test says so.
 */
#include "ui/options/OptionTextual.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/UI.h"

#include "support/UITestSupport.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

const Color BAR(0.9f, 0.9f, 0.9f, 1.0f);
const Color TEXT(0.2f, 0.2f, 0.2f, 1.0f);

// For colours that have been faded back, where rounding may leave a tiny difference in a channel.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// One answer bar on a canvas, its button bound to Touch, with a hint hand.
class OptionTextualTest : public uitest::UITest {
protected:
    OptionTextualTest() {
        Canvas* canvas = uitest::MakeCanvas();
        Button* button = uitest::MakeButton("Option", canvas->transform(), Vector2(400, 300), Vector2(300, 100));
        bar = button->GetComponent<Image>();
        // Bar and label get their colours before the option's first frame; the tests expect
        // exactly these back as the base look.
        bar->color = BAR;
        label = GameObject::Create("Text", button->transform())->AddComponent<Text>();
        label->color = TEXT;
        option = button->gameObject()->AddComponent<OptionTextual>();
        option->imageBar = bar;
        option->text = label;
        option->handHint = GameObject::Create("Hand")->AddComponent<UIHandMove>();
        // The Ref is tested before use, so a tap does nothing once it no longer refers to an
        // option.
        Ref<OptionTextual> o(option);
        button->onClick.AddListener([o] {
            if (o) o->Touch();
        });
        EventSystem::current();
        Frames(1);
    }
    // The point is the button's position from the constructor; move both together.
    void TapOption() { Tap(0, Vector2(400, 300)); }

    Image* bar = nullptr;
    Text* label = nullptr;
    OptionTextual* option = nullptr;
};

TEST_F(OptionTextualTest, AVetoLeavesTheOptionAsItWas) {
    int asked = 0;
    // The comma counts the question and then returns false, which is the veto.
    option->onSelect = [&] { return ++asked, false; };
    option->handHint->showed = true;
    TapOption();
    // 40/32 = 1.25 s, long enough for a colour change to show if the veto were ignored.
    Frames(40, 1.0f / 32);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bar->color, BAR);
    EXPECT_EQ(label->color, TEXT);
    EXPECT_TRUE(option->handHint->showed) << "the hint was touched";
}

TEST_F(OptionTextualTest, AWrongTapFlashesAndComesBackAndGivesTheHintBack) {
    option->handHint->showed = true;
    TapOption();
    // 8/32 = 0.25 s; the full change to the wrong colour takes about half a second, which the next
    // eight frames complete.
    Frames(8, 1.0f / 32);  // halfway to the wrong colour
    EXPECT_NE(bar->color, BAR);
    Frames(8, 1.0f / 32);
    EXPECT_LT(std::abs(bar->color.g - option->colorWrong.g), 0.05f);
    EXPECT_FALSE(option->handHint->showed);
    // Two quick wrong taps still end in the base look.
    TapOption();
    Frames(80, 1.0f / 32);
    EXPECT_TRUE(Near(bar->color, BAR));
    EXPECT_TRUE(Near(label->color, TEXT));
}

TEST_F(OptionTextualTest, ARightTapStaysInTheRightColourWithWhiteTextAndTheCheckMark) {
    option->correct = true;
    GameObject* check = GameObject::Create("Check", option->transform());
    check->AddComponent<RectTransform>();
    option->checkmark = check->AddComponent<CanvasGroup>();
    // Starts invisible, so an alpha of 1 must come from the tap.
    option->checkmark->alpha = 0.0f;
    TapOption();
    Frames(40, 1.0f / 32);
    EXPECT_EQ(bar->color, option->colorCorrect);
    EXPECT_EQ(label->color, Color::white());
    EXPECT_EQ(option->checkmark->alpha, 1.0f);
    option->ResetState();
    // No frame runs in between: ResetState restores the colours at once, without a fade.
    EXPECT_EQ(bar->color, BAR);
    EXPECT_EQ(label->color, TEXT);
}

TEST_F(OptionTextualTest, TheNormalLookWaitsForTheClipAndTheEffectRecordsItsLength) {
    option->audioSource = option->gameObject()->AddComponent<AudioSource>();
    // Otherwise the source could start by itself, and isPlaying would prove nothing about
    // PlayEffectOption.
    option->audioSource->playOnAwake = false;
    option->audioSource->clip = AudioClip::Create("option_a", 4000, 1, 8000);  // 0.5 s
    option->PlayEffectOption();
    EXPECT_EQ(option->timeClipEffect, 0.5f);
    EXPECT_TRUE(option->audioSource->isPlaying());
    bar->color = option->colorWrong;
    label->color = Color::white();
    option->StartCoroutine(option->SetUINormal());
    // 30/64 is about 0.47 s, just short of the clip's half second; four more frames make 0.53 s.
    Frames(30);
    EXPECT_EQ(bar->color, option->colorWrong) << "before the clip's end";
    Frames(4);
    // The normal look is a white bar with colorTextNormal, not the base look that ResetState
    // brings back.
    EXPECT_EQ(bar->color, Color::white());
    EXPECT_EQ(label->color, option->colorTextNormal);
}

// The option over the view service's banner.
class OptionBannerTest : public uitest::ServicesTest {
protected:
    OptionBannerTest() {
        Boot();
        Canvas* canvas = uitest::MakeCanvas("Options", 10);
        Button* button = uitest::MakeButton("Option", canvas->transform(), Vector2(400, 150), Vector2(300, 100));
        option = button->gameObject()->AddComponent<OptionTextual>();
        option->imageBar = button->GetComponent<Image>();
        option->correct = true;
        Ref<OptionTextual> o(option);
        button->onClick.AddListener([o] {
            if (o) o->Touch();
        });
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
        banner->SetOneLine("Which one is the yeti?");
        banner->ShowMessage(0);  // stays until hidden
        Frames(40);
    }
    // Press and release each get a frame of their own, so that the event system sees them one
    // after the other.
    void TapOption() {
        InputSimulator::PressFinger(0, Vector2(400, 150));
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    // Turns false as soon as hiding begins, not when the banner is gone, so the tests can time the
    // start of the hiding.
    bool BannerUp() const { return banner->IsShowingMessage() && !banner->IsHiding(); }

    OptionTextual* option = nullptr;
    UICompanionMessage* banner = nullptr;
};

TEST_F(OptionBannerTest, ARightTapHidesTheBannerHalfASecondLaterOnlyWithHideBanner) {
    ASSERT_TRUE(banner);
    ASSERT_TRUE(BannerUp());
    option->hideBanner = false;
    TapOption();
    // Two seconds, four times the delay, so a late hide would be noticed too.
    Frames(128);
    EXPECT_TRUE(BannerUp()) << "hidden without hideBanner";
    option->hideBanner = true;
    TapOption();
    Frames(28);  // 0.45 s
    EXPECT_TRUE(BannerUp()) << "hidden before half a second";
    // About 0.55 s after the release, just past the half second.
    Frames(6);
    EXPECT_FALSE(BannerUp());
}

}  // namespace
