/*
 * Runs the companion's speech banner: layout, text, timed display and shrinking away. A caller
 * writes the text with a line setter and then calls ShowMessage, which may start a timer; the
 * timer starts BeginHideMessage, and that ends in HideMessageNow. msgDisplayed stays true until
 * the shrink is over, while hiding_ marks the shrink itself. hideSerial_ lets a later show or hide
 * cancel a shrink that is still waiting.
 */
#include "ui/banner/UICompanionMessage.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Image.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/buttons/UIButtonExitActivity.h"
#include "ui/effects/Shadow.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(UICompanionMessage);

using engine::Vector2;

void UICompanionMessage::Start() { ResizeUIElements(); }

void UICompanionMessage::ResizeUIElements() {
    const CanvasMetrics m = CanvasMetrics::Current();
    tablet_ = m.tablet;
    ApplyLayout(BannerLayouts::Companion(m));  // the portrait's size first: the top place needs it
    SetContainer();
    if (circleCompanion) {
        // On the banner's left end: its centre xC from the container's left at full size.
        circleCompanion->SetSizeDelta(Vector2(sC, sC));
        // The portrait is a child of the banner, so the banner's own offset is taken off. On a
        // phone canvas 400 wide this is 45.5 - 80 = -34.5, left of the banner's end.
        circleCompanion->SetAnchoredPosition(Vector2(xC - xB, 0.0f));
    }
    if (anim) anim->scaleSizeTarget = layout_.showScale;
}

void UICompanionMessage::SetContainer() {
    const float w = ViewManager::canvasWidth;
    if (contRect) contRect->SetSizeDelta(Vector2(w, w / 3.0f));
    PutInTop();
}

void UICompanionMessage::PutInTop() {
    if (!contRect) return;
    CanvasMetrics m;
    m.width = ViewManager::canvasWidth;
    m.height = ViewManager::canvasHeight;
    // The exit button's corner, in screen pixels at the size the button takes on this canvas.
    const float exitScale = DataManager::instance ? UIButtonExitActivity::ScaleFor(DataManager::instance->width) : 1.0f;
    const float reach = UIButtonExitActivity::MARGIN + UIButtonExitActivity::SIZE * exitScale;
    const int screenHeight = engine::Screen::height();
    // Turns screen pixels into canvas units: a canvas 800 high on a screen of 1600 pixels gives
    // 0.5, so a reach of 120 pixels becomes 60 units. The factor is 1 while either height is not
    // yet positive.
    const float unitsPerPixel =
        screenHeight > 0 && m.height > 0.0f ? m.height / static_cast<float>(screenHeight) : 1.0f;
    const float y = BannerLayouts::CompanionTopY(m, layout_, reach * unitsPerPixel);
    contRect->SetAnchoredPosition(Vector2(0.0f, y));
}

void UICompanionMessage::PutInBottom() {
    // The place is not remembered: the next ResizeUIElements goes through SetContainer and puts
    // the banner back at the top.
    if (contRect) contRect->SetAnchoredPosition(Vector2(0.0f, ViewManager::canvasHeight * -0.35f));
}

void UICompanionMessage::SetText(const std::string& msg, bool preLocalized) {
    if (!textMessage) return;
    if (preLocalized && DataManager::lang == LANGUAGE::AR) {
        // The reversal works on whole code points, since reversing UTF-8 bytes would break every
        // letter that takes more than one.
        std::u32string chars = UnicodeText::ToUtf32(msg);
        textMessage->text = UnicodeText::FromUtf32(std::u32string(chars.rbegin(), chars.rend()));
    } else {
        textMessage->text = msg;
    }
}

void UICompanionMessage::WriteLines(const std::string& msg, BannerLines lines, engine::TextAnchor alignment) {
    SetText(msg, true);
    if (textMessage) textMessage->alignment = alignment;
    SetTextBox(BannerLayouts::CompanionText(layout_, tablet_, lines));
}

void UICompanionMessage::SetBannerWhite() {
    if (!bannerMessage) return;
    if (auto* img = bannerMessage->gameObject()->GetComponent<engine::Image>()) img->color = engine::Color::white();
    // Undoes SetBannerBlue, which disables the same shadows; passing true includes those on
    // inactive children.
    for (Shadow* s : bannerMessage->GetComponentsInChildren<Shadow>(true)) s->SetEnabled(true);
}

void UICompanionMessage::SetBannerBlue() {
    if (!bannerMessage) return;
    if (auto* img = bannerMessage->gameObject()->GetComponent<engine::Image>()) {
        img->color =
            ViewManager::instance ? ViewManager::instance->blueTransparent : engine::Color(0.32f, 0.59f, 0.99f, 0.5f);
    }
    for (Shadow* s : bannerMessage->GetComponentsInChildren<Shadow>(true)) s->SetEnabled(false);
}

void UICompanionMessage::ShowMessage(float timeHide, bool /*notReview*/) {
    // The earlier message's timer must go first, or it would hide the new message too soon. With
    // timeHide at zero or below no new timer starts, and the banner stays until something else
    // hides it.
    if (lastShowMessageRunnig.IsRunning()) StopCoroutine(lastShowMessageRunnig);
    lastShowMessageRunnig = {};
    if (hiding_) {
        // The banner grows back from where the shrink left it and stays.
        ++hideSerial_;
        hiding_ = false;
        if (anim) {
            anim->goToOrigin = false;
            anim->goToTarget = true;
        }
    }
    if (!msgDisplayed) {
        ViewManager::TurnOnCanvasGroup(canvasGroup.get());
        if (anim) anim->SetAnimToTarget();
        msgDisplayed = true;
        wasHided = true;
    }
    if (timeHide > 0.0f) {
        // With the 0.3 seconds SharedUI sets for growing, a message of 3 seconds starts to shrink
        // after 3.3.
        const float delay = timeHide + (wasHided && anim ? anim->secondsToTarget : 0.0f);
        lastShowMessageRunnig = StartCoroutine(RunTimeMessage(delay));
    }
}

engine::Routine UICompanionMessage::RunTimeMessage(float t) {
    co_await engine::Wait::Seconds(t);
    // The shrink runs as its own coroutine, so stopping lastShowMessageRunnig no longer reaches
    // it; cancelling it relies on hideSerial_.
    StartCoroutine(BeginHideMessage());
}

engine::Routine UICompanionMessage::BeginHideMessage() {
    engine::Ref<UICompanionMessage> self(this);
    const std::uint64_t serial = ++hideSerial_;
    hiding_ = true;
    float wait = 0.0f;
    if (anim) {
        anim->SetAnimToOrigin();
        wait = anim->secondsToOrigin;
    }
    co_await engine::Wait::Seconds(wait);
    // The banner may have been destroyed during the wait, hence the test of self before its fields
    // are read. If this hide took serial 5 and a show raised it to 6, the routine ends here and
    // the banner stays.
    if (!self || self->hideSerial_ != serial) co_return;
    self->HideMessageNow();
}

void UICompanionMessage::HideMessageNow() {
    // Also makes a shrink that is still waiting end without effect, so it cannot hide a message
    // shown after this call.
    ++hideSerial_;
    ViewManager::TurnOffCanvasGroup(canvasGroup.get());
    msgDisplayed = false;
    wasHided = false;
    hiding_ = false;
}

void UICompanionMessage::ShowCanned(const std::string& folder, const std::string& key, const std::string& text,
                                    bool twoLines) {
    const std::string lang(LanguageName(DataManager::lang));
    engine::AudioClipPtr clip = engine::LoadAudioClip(folder + lang + "/" + key);
    float seconds = DEFAULT_MESSAGE_SECONDS;
    if (clip) {
        if (ViewManager::instance && ViewManager::instance->audioSource) {
            ViewManager::instance->audioSource->clip = clip;
            ViewManager::instance->audioSource->Play();
        }
        // A clip of 2.5 seconds gives 3.5. The clip's length is used even when there is no audio
        // source to play it.
        seconds = clip->length + 1.0f;
    }
    if (twoLines)
        SetDobleLineSize(text);
    else
        SetOneLine(text);
    ShowMessage(seconds);
}

void UICompanionMessage::ShowTryAgain() {
    ShowCanned(pathLS, "general_try_again", DataManager::GetTextUI("general_try_again"), false);
}

void UICompanionMessage::ShowErrorMessage() {
    ShowCanned(pathLS, "general_was_a_error", DataManager::GetTextUI("general_was_a_error"), true);
}

void UICompanionMessage::ShowNeedInternetMessage() {
    ShowCanned(pathLS, "general_need_internet_to_continue", DataManager::GetTextUI("general_need_internet_to_continue"),
               true);
}

void UICompanionMessage::ShowWrongDataMessage() {
    ShowCanned(pathLS, "general_incorrect_data_try_again", DataManager::GetTextUI("general_incorrect_data_try_again"),
               true);
}

void UICompanionMessage::ShowCongratsMessage() {
    static const char* const keys[] = {"companion_great", "companion_very_good", "companion_fantastic"};
    // The bound 3 is the size of keys and must change with it. The chosen key names both the clip
    // and the text, so a new one needs both.
    const std::string key = keys[engine::Random::Range(0, 3)];
    ShowCanned(pathCongrats, key, DataManager::GetTextCompanion(key), true);
}

}  // namespace vandoria
