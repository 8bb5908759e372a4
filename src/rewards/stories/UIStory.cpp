/*
 * Lays out and drives the story's screen: page picture and text, keyword window, progress bar and
 * the next button. Start calls SetSize, which measures the component's own rectangle once and
 * places everything from it, then prepares the bar, the hand hint and the surrounding activity
 * controls. The other methods are small commands that change what is shown. Nearly all scene
 * references are optional, and a missing one just skips its part.
 */
#include "rewards/stories/UIStory.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RichText.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/view/DeviceMetrics.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(UIStory);
ENGINE_COPYABLE(UIStoryCardFinalView);
ENGINE_COPYABLE(StoryHLRect);

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {
// Visibility and touch change together, because a group with alpha 0 could otherwise still take
// the touches meant for what lies behind it.
void SetGroup(engine::CanvasGroup* g, bool on) {
    if (!g) return;
    g->alpha = on ? 1.0f : 0.0f;
    g->interactable = on;
    g->blocksRaycasts = on;
}
}  // namespace

void UIStory::Start() {
    SetSize();
    if (barStory) barStory->uIStory = this;
    // The coroutine is started on the hint itself, so it belongs to that object and not to this
    // one.
    if (handHint) handHint->StartCoroutine(handHint->ShowHandHint(1));
    if (auto* host = ActivityManager::instance) {
        if (host->bar) host->bar->HideInmediatily();
        if (host->canvasGroupButtonExit) {
            buttonExit = host->canvasGroupButtonExit->GetComponent<engine::Image>();
            if (buttonExit) buttonExit->color = Color(0.8666667f, 0.8666667f, 0.8666667f, 1.0f);
            if (engine::Transform* inner = host->canvasGroupButtonExit->transform()->Find("Image"))
                if (auto* img = inner->gameObject()->GetComponent<engine::Image>()) img->color = Color::white();
        }
    }
    if (ViewManager::instance)
        if (auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get()))
            banner->SetBannerWhite();
}

// Runs its layout once: after the first success `laidOut_` makes later calls return, so a later
// change of size or orientation moves nothing. Without a RectTransform the flag stays unset and a
// later call can still do the work.
void UIStory::SetSize() {
    auto* own = GetComponent<RectTransform>();
    if (!own || laidOut_) return;
    laidOut_ = true;
    const float w = own->rect().width;
    const float h = own->rect().height;
    // The height left above the bottom bar; the vertical measures below use it instead of h, so
    // that the page does not run under the bar.
    const float hp = h - (barBottom ? barBottom->rect().height : 0.0f);
    const ORIENTATION_SCREEN orientation =
        ViewManager::instance ? ViewManager::instance->GetOrientation() : DeviceMetrics::OrientationOf(w, h);
    RectTransform* picture = imagePage ? imagePage->GetComponent<RectTransform>() : nullptr;
    // Picture above text. With w 1000 and hp 1700 the picture is 910 by 728, the gap above it is
    // 50, and the text starts at -778 with the remaining 922 as its height.
    if (orientation != ORIENTATION_SCREEN::landscape) {
        wImgPage = w * 91.0f / 100.0f;
        hImgPage = wImgPage / 1.25f;
        const float gap = w * 5.0f / 100.0f;
        hText = hp - (hImgPage + gap);
        if (picture) {
            picture->SetSizeDelta(Vector2(wImgPage, hImgPage));
            picture->SetAnchoredPosition(Vector2(0.0f, -gap));
        }
        if (textPage) {
            textPage->SetSizeDelta(Vector2(wImgPage, hText));
            textPage->SetAnchoredPosition(Vector2(0.0f, -(hImgPage + gap)));
        }
    } else {
        // Picture and text side by side, with equal sizes. With w 1000 and hp 600, m is 10, both
        // are 490 wide and 400 high, their x positions are -255 and 255, and y is -100, half of
        // the 200 left over in height.
        const float m = w / 100.0f;
        wImgPage = w * 0.5f - 2.0f * m;
        hImgPage = w * 0.5f / 1.25f;
        hText = hImgPage;
        const float y = -(hp / 2.0f - hImgPage / 2.0f);
        if (picture) {
            picture->SetSizeDelta(Vector2(wImgPage, hImgPage));
            picture->SetAnchoredPosition(Vector2(-(m + wImgPage / 2.0f), y));
        }
        if (textPage) {
            textPage->SetSizeDelta(Vector2(wImgPage, hText));
            textPage->SetAnchoredPosition(Vector2(m + wImgPage / 2.0f, y));
            // The text may be drawn by a plain Text on the object itself or by a RichText at or
            // below it, so both are looked for and aligned.
            if (auto* plain = textPage->GetComponent<engine::Text>()) plain->alignment = engine::TextAnchor::MiddleLeft;
            if (auto* rich = textPage->GetComponentInChildren<engine::RichText>())
                rich->alignment = engine::TextAnchor::MiddleLeft;
        }
        if (endViewCards) {
            // Only the vertical offsets change, both to the same value; the horizontal ones are
            // read back and kept.
            endViewCards->SetOffsetMin(Vector2(endViewCards->offsetMin().x, -128.0f));
            endViewCards->SetOffsetMax(Vector2(endViewCards->offsetMax().x, -128.0f));
            endViewCards->localScale = engine::Vector3(2.0f, 2.0f, 2.0f);
        }
    }
    if (windowsKeyword) {
        const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
        // With w 1000 the keyword window is 350 wide on a tablet and 500 elsewhere. Without a
        // ViewManager the device counts as no tablet. The height stays as the scene set it.
        wWindowsKeyword = w * (tablet ? 35.0f : 50.0f) / 100.0f;
        xPosYWindowsKeyword = -hp * 50.0f / 100.0f;
        windowsKeyword->SetSizeDelta(Vector2(wWindowsKeyword, windowsKeyword->sizeDelta().y));
        windowsKeyword->SetAnchoredPosition(Vector2(0.0f, xPosYWindowsKeyword));
    }
}

void UIStory::SetImagePage(const engine::Texture2DPtr& texture) {
    if (imagePage) imagePage->texture = texture;
}

// Opens the window in two stages: the frame at once, its content through the coroutine 0.1 seconds
// later. Text and picture are set first, so they are in place when the content appears.
void UIStory::SetImageKeyword(const std::string& text, const engine::Texture2DPtr& image) {
    if (textKeyword) textKeyword->text = ViewManager::UppercaseFirst(text);
    if (imgKeyword) imgKeyword->texture = image;
    SetGroup(cgKeywordView.get(), true);
    StartCoroutine(ShowKeywordContent());
}

engine::Routine UIStory::ShowKeywordContent() {
    co_await engine::Wait::Seconds(0.1f);
    SetGroup(cgContainerKeryword.get(), true);
}

// Hides the content along with the frame, so that the next opening again starts with an empty
// frame.
void UIStory::HideKeyWordView() {
    SetGroup(cgKeywordView.get(), false);
    SetGroup(cgContainerKeryword.get(), false);
}

// Adds one page to the count right after the bar is set up, so the first page needs no IncreaseBar
// of its own.
void UIStory::InitBar(int count) {
    if (!barStory) return;
    barStory->Show();
    barStory->SetInfo(count, false);
    barStory->pagesRead++;
}

void UIStory::ResetBar() {
    if (barStory) barStory->Reset();
}
void UIStory::IncreaseBar() {
    if (barStory) barStory->pagesRead++;
}
void UIStory::DecreaseBar() {
    if (barStory) barStory->pagesRead--;
}
void UIStory::PlayKeywordSound() {
    if (barStory) barStory->pagesRead--;
}

// Null when there is no button or it carries no Image; the two colour methods below test for that.
engine::Image* UIStory::NextBackground() const {
    return buttonNext ? buttonNext->GetComponent<engine::Image>() : nullptr;
}

// Counterpart of StopAnimationButtonNext: background, movement and arrow colour are switched
// together in both, so the button does not stay in a mixed state.
void UIStory::RunAnimationButtonNext() {
    SetTouchColor();
    if (animButtonNext) animButtonNext->stop = false;
    if (arrowButtonNext) arrowButtonNext->color = colorArrowWhite;
}

void UIStory::StopAnimationButtonNext() {
    SetNormalColor();
    if (animButtonNext) animButtonNext->StopAndGoBack();
    if (arrowButtonNext) arrowButtonNext->color = colorArrowNormal;
}

void UIStory::SetTouchColor() {
    if (auto* bg = NextBackground()) bg->color = colorButtonTouch;
}
void UIStory::SetNormalColor() {
    if (auto* bg = NextBackground()) bg->color = colorButtonNormal;
}

void UIStoryCardFinalView::SetImage(const engine::Texture2DPtr& sp) {
    if (image) image->texture = sp;
}

}  // namespace vandoria
