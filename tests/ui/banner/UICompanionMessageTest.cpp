/*
 * Exercises the companion banner on a scene built by hand: a container with a CanvasGroup, a
 * scaling banner inside it, a text and a circle. The fixture wires these into the component's
 * fields and runs one frame, so the layout exists before a test body begins. The tests then call
 * the component and step simulated time, reading scale, alpha and flags in between. A timed show
 * passes through grow, stay, shrink and hidden, and the timing checks sit a few frames either side
 * of those changes. Canvas size and language are static state, so the fixture sets both before the
 * component starts.
 */
#include "ui/banner/UICompanionMessage.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "ui/effects/Shadow.h"

using namespace engine;
using namespace vandoria;

namespace {

// A power of two, so frame times add up without rounding error: 16 steps are exactly 0.25 s.
constexpr float kStep = 1.0f / 64.0f;

class UICompanionMessageTest : public testsupport::EngineTest {
protected:
    UICompanionMessageTest() {
        ViewManager::canvasWidth = 400.0f;  // a tablet, upright
        ViewManager::canvasHeight = 600.0f;
        Screen::SetResolution(400, 600);  // a canvas unit a pixel
        DataManager::lang = LANGUAGE::EN;
        RectTransform* cont = RectTransform::Create("ContBanner");
        group = cont->gameObject()->AddComponent<CanvasGroup>();
        RectTransform* bannerRect = RectTransform::Create("Banner", cont);
        bannerImage = bannerRect->gameObject()->AddComponent<Image>();
        shadow = bannerRect->gameObject()->AddComponent<Shadow>();
        anim = bannerRect->gameObject()->AddComponent<AnimateScaleUpDown>();
        anim->fromZero = true;
        anim->SetZeroScale();  // as when it wakes with fromZero set on the scene object
        // The waits in the tests are built on these two times: a show reaches full size after 16
        // frames, and a hide needs 16 more to close.
        anim->secondsToTarget = 0.25f;
        anim->secondsToOrigin = 0.25f;
        RectTransform* text = RectTransform::Create("Text", bannerRect);
        label = text->gameObject()->AddComponent<Text>();
        RectTransform* circle = RectTransform::Create("Circle", bannerRect);
        banner = cont->gameObject()->AddComponent<UICompanionMessage>();
        banner->contRect = cont;
        banner->canvasGroup = group;
        banner->anim = anim;
        banner->bannerMessage = bannerRect;
        banner->circleCompanion = circle;
        banner->textMessage = label;
        banner->textRect = text;
        ViewManager::TurnOffCanvasGroup(group);
        // The component's references have to be in place by now, because this first frame runs its
        // start code and lays the banner out.
        Frames(1, kStep);
    }

    float Scale() const { return anim->transform()->localScale.x; }
    // Runs frames until `seconds` have passed since the last call's start.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }

    CanvasGroup* group;
    Image* bannerImage;
    Shadow* shadow;
    AnimateScaleUpDown* anim;
    Text* label;
    UICompanionMessage* banner;
};

TEST_F(UICompanionMessageTest, LaysItselfOutWhenItStarts) {
    EXPECT_FLOAT_EQ(banner->wB, 300.0f);
    EXPECT_FLOAT_EQ(banner->hB, 50.0f);
    EXPECT_FLOAT_EQ(banner->bannerMessage->sizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(banner->bannerMessage->sizeDelta().y, 50.0f);
    EXPECT_FLOAT_EQ(banner->bannerMessage->anchoredPosition().x, 56.0f);
    EXPECT_FLOAT_EQ(banner->circleCompanion->sizeDelta().x, 60.0f);
    EXPECT_FLOAT_EQ(banner->circleCompanion->anchoredPosition().x, 32.0f - 56.0f);  // from the banner's left end
    // The container is a third of the canvas width tall. The y checked next comes to 192: half the
    // height (300), less the 72 px corner, less 6 (1 % of 600), less 30 (half of the 60-unit
    // circle). The plain 0.38 * 600 would be 228, so the lowered value is the one under test.
    EXPECT_FLOAT_EQ(banner->contRect->sizeDelta().y, 400.0f / 3.0f);
    // 0.38 of the height, lowered so the portrait's top stays 1 % of the height below the
    // exit button's corner (72 px).
    EXPECT_FLOAT_EQ(banner->contRect->anchoredPosition().y, 300.0f - 72.0f - 6.0f - 30.0f);
    banner->PutInBottom();
    EXPECT_FLOAT_EQ(banner->contRect->anchoredPosition().y, -0.35f * 600.0f);
    EXPECT_FLOAT_EQ(anim->scaleSizeTarget, 1.0f);
}

// With a 1 s delay the hide starts at 1.25 s (frame 80) and is finished at 1.5 s (frame 96). The
// checks fall at frames 16, 78, 80, 88 and 96.
TEST_F(UICompanionMessageTest, ShowGrowsWaitsTheDelayPlusGrowTimeThenShrinksAndHides) {
    banner->SetOneLine("Hello");
    banner->ShowMessage(1.0f);
    EXPECT_TRUE(banner->msgDisplayed);
    // Despite its name, this flag is true while the message is up and goes back to false once the
    // hide has finished.
    EXPECT_TRUE(banner->wasHided);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    Run(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Run(1.0f - 2 * kStep);  // 1.25 s after the show, minus a frame: still up
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(banner->IsHiding());
    Run(2 * kStep);
    EXPECT_TRUE(banner->IsHiding());
    Run(0.125f);
    EXPECT_LT(Scale(), 1.0f);
    // The message counts as displayed until the shrink is complete, so halfway through it the flag
    // still holds.
    EXPECT_TRUE(banner->msgDisplayed);
    Run(0.125f);
    EXPECT_FALSE(banner->msgDisplayed);
    EXPECT_FALSE(banner->wasHided);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
}

// The first timer would start the hide at 1.25 s. The second show, made at 0.5 s, moves that to
// 1.75 s, so the banner must still be up two frames before then.
TEST_F(UICompanionMessageTest, SecondShowReplacesTextAndTimerWithoutGrowingAgain) {
    banner->SetOneLine("first");
    banner->ShowMessage(1.0f);
    Run(0.5f);
    banner->SetOneLine("second");
    banner->ShowMessage(1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // no snap back to zero
    EXPECT_EQ(label->text, "second");
    Run(1.25f - 2 * kStep);  // the first timer would have fired by now
    EXPECT_FALSE(banner->IsHiding());
    Run(2 * kStep);
    EXPECT_TRUE(banner->IsHiding());
}

// A delay of zero means no timer at all: the message stays until something hides it. The 5 s timer
// would have fired during the 10 s wait if the second show had left it running.
TEST_F(UICompanionMessageTest, ShowWithZeroCancelsAnEarlierTimer) {
    banner->ShowMessage(5.0f);
    Run(1.0f);
    banner->ShowMessage(0.0f);
    Run(10.0f);
    EXPECT_TRUE(banner->msgDisplayed);
    EXPECT_EQ(group->alpha, 1.0f);
    // A caller's own animated hide.
    banner->StartCoroutine(banner->BeginHideMessage());
    // 0.3 s rounds to 19 frames, enough for the 16-frame shrink to end and the flag to drop.
    Run(0.3f);
    EXPECT_FALSE(banner->msgDisplayed);
}

// A show has to stop a hide that is already under way. Otherwise the routine would reach its end
// during the next second and switch the group off under the new message.
TEST_F(UICompanionMessageTest, ShowDuringAShrinkCancelsTheHide) {
    banner->ShowMessage(0.0f);
    Run(0.5f);
    banner->StartCoroutine(banner->BeginHideMessage());
    // Half of the 0.25 s shrink, so the scale is caught between the two ends.
    Run(0.125f);
    const float shrunk = Scale();
    EXPECT_LT(shrunk, 1.0f);
    banner->SetOneLine("news");
    banner->ShowMessage(0.0f);
    Run(1.0f);
    EXPECT_TRUE(banner->msgDisplayed);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // grown back from where the shrink left it
    EXPECT_FALSE(banner->IsHiding());
}

// The hide routine is one frame old when HideMessageNow ends the message. Were it still alive
// after the new show, it would finish about 0.25 s later and hide that message too, which the 1 s
// wait would reveal.
TEST_F(UICompanionMessageTest, HideNowThenShowIsNotUndoneByAnOldHideRoutine) {
    banner->ShowMessage(0.0f);
    Run(0.5f);
    banner->StartCoroutine(banner->BeginHideMessage());
    Run(kStep);
    banner->HideMessageNow();
    banner->ShowMessage(0.0f);
    Run(1.0f);
    EXPECT_TRUE(banner->msgDisplayed);
    EXPECT_EQ(group->alpha, 1.0f);
}

// Each letter takes two bytes in UTF-8, so the reversal has to move whole characters; turning the
// bytes round would give invalid text. The expected string keeps each pair intact and swaps the
// pairs.
TEST_F(UICompanionMessageTest, ArabicTextsAreReversedInEveryTextOperation) {
    const std::string word = "\xD8\xA8\xD8\xAA";  // two letters
    const std::string reversed = "\xD8\xAA\xD8\xA8";
    DataManager::lang = LANGUAGE::AR;
    banner->SetOneLine(word);
    EXPECT_EQ(label->text, reversed);
    banner->SetDobleLineSize(word);
    EXPECT_EQ(label->text, reversed);
    banner->SetOneLineExpresion(word);
    EXPECT_EQ(label->text, reversed);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    // Passing false writes the string as it is, even though the language is still Arabic.
    banner->SetText(word, false);
    EXPECT_EQ(label->text, word);
    DataManager::lang = LANGUAGE::ES;
    banner->SetOneLine("hola");
    EXPECT_EQ(label->text, "hola");
    // SetOneLineExpresion centred the label earlier, so this also checks that the centring does
    // not stick to later one-line messages.
    EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);
}

// The limit is 25 characters: 25 still get one line and 26 get two, which doubles the box height
// from 18 to 36. With the 50-unit banner that is 0.36 and 0.72 of its height.
TEST_F(UICompanionMessageTest, TextBoxFollowsTheLineCount) {
    banner->SetLinesByLeght(std::string(25, 'a'));
    EXPECT_FLOAT_EQ(banner->hT, 18.0f);
    banner->SetLinesByLeght(std::string(26, 'a'));
    EXPECT_FLOAT_EQ(banner->hT, 36.0f);
    EXPECT_FLOAT_EQ(banner->textRect->sizeDelta().x, 246.0f);
    EXPECT_FLOAT_EQ(banner->textRect->anchoredPosition().x, -9.0f);
}

// Blue comes first so that the white call has a disabled shadow and a half-transparent image to
// restore.
TEST_F(UICompanionMessageTest, WhiteAndBlueBanners) {
    banner->SetBannerBlue();
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FLOAT_EQ(bannerImage->color.a, 0.5f);
    banner->SetBannerWhite();
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(bannerImage->color, Color::white());
}

// The canvas size is read when the layout is computed, not on each change, so a caller must ask
// for a relayout after a resize. The show then grows to the new target of 0.5 instead of 1.
TEST_F(UICompanionMessageTest, LandscapePhoneShowsAtHalfScaleAfterAResize) {
    Application::SetPlatform(RuntimePlatform::Android);
    ViewManager::canvasWidth = 240.0f;
    ViewManager::canvasHeight = 120.0f;
    EXPECT_FLOAT_EQ(anim->scaleSizeTarget, 1.0f);  // no relayout until asked
    banner->ResizeUIElements();
    EXPECT_FLOAT_EQ(anim->scaleSizeTarget, 0.5f);
    banner->ShowMessage(0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(UICompanionMessageTest, CannedMessagePlaysItsClipAndStaysForItsLengthPlusOneSecond) {
    auto* vm = GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    vm->audioSource = GameObject::Create("voice")->AddComponent<AudioSource>();
    ViewManager::canvasWidth = 400.0f;
    ViewManager::canvasHeight = 600.0f;
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::EN));
    banner->ShowTryAgain();
    // Fatal, because the lines after it dereference the clip.
    ASSERT_TRUE(vm->audioSource->clip);
    EXPECT_EQ(vm->audioSource->clip->name, "general_try_again");
    EXPECT_FLOAT_EQ(vm->audioSource->clip->length, 0.8f);
    EXPECT_EQ(label->text, DataManager::GetTextUI("general_try_again"));
    // 0.8 + 1 s and the grow time.
    Run(2.0f);
    EXPECT_FALSE(banner->IsHiding());
    // The hide is due at 0.8 + 1 + 0.25 = 2.05 s. The first wait ends at frame 128 (2.0 s) and
    // this one at frame 132 (2.0625 s), so the two checks enclose it.
    Run(4 * kStep);
    EXPECT_TRUE(banner->IsHiding());
}

TEST_F(UICompanionMessageTest, CannedMessageWithoutItsClipShowsTheTextForTheDefaultTime) {
    testsupport::TempDir empty;
    // An empty resource root makes the clip lookup fail. The message must then still appear, timed
    // by the default length instead of the clip's.
    Resources::SetRoot(empty.path());
    banner->ShowWrongDataMessage();
    EXPECT_TRUE(banner->msgDisplayed);
    EXPECT_FALSE(label->text.empty());
    Run(UICompanionMessage::DEFAULT_MESSAGE_SECONDS + 0.25f - 2 * kStep);
    EXPECT_FALSE(banner->IsHiding());
    Run(2 * kStep);
    EXPECT_TRUE(banner->IsHiding());
}

// Loads 4 languages times 7 keys. The expectations are not fatal, so one run names every missing
// clip by language and key.
TEST_F(UICompanionMessageTest, EveryCannedClipExistsInEveryLanguage) {
    for (const char* lang : {"ES", "EN", "AR", "PT"}) {
        // The language is joined directly to the path, so any separator before it has to be part
        // of the path itself.
        for (const char* key : {"general_try_again", "general_was_a_error", "general_need_internet_to_continue",
                                "general_incorrect_data_try_again"})
            EXPECT_TRUE(LoadAudioClip(banner->pathLS + lang + "/" + key)) << lang << " " << key;
        for (const char* key : {"companion_great", "companion_very_good", "companion_fantastic"})
            EXPECT_TRUE(LoadAudioClip(banner->pathCongrats + lang + "/" + key)) << lang << " " << key;
    }
}

// The key is drawn at random, so the test checks membership in the set of three texts. It does not
// require that all three turn up in ten draws.
TEST_F(UICompanionMessageTest, CongratsDrawsOneOfItsThreeKeys) {
    DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::EN));
    const std::set<std::string> texts = {DataManager::GetTextCompanion("companion_great"),
                                         DataManager::GetTextCompanion("companion_very_good"),
                                         DataManager::GetTextCompanion("companion_fantastic")};
    for (int i = 0; i < 10; ++i) {
        banner->ShowCongratsMessage();
        EXPECT_TRUE(texts.count(label->text)) << label->text;
    }
}

}  // namespace
