/*
 * Runs the citizens' banner, which slides up from the bottom edge and back down while fading out.
 * ShowMessage and HideMessage drive two tweens, one on the banner's own rectangle for the position
 * and one on the canvas group for the fade. Each is killed before its opposite starts, so two
 * never pull on the same value. Unlike the companion banner, msgDisplayed turns false as soon as
 * the hide begins.
 */
#include "ui/banner/UINPCMessage.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UINPCMessage);

using engine::Vector2;

void UINPCMessage::Start() {
    ResizeUIElements();
    PutInBottom();
}

engine::RectTransform* UINPCMessage::Own() {
    // Looked up on first use and kept. The result is null if the object has no RectTransform, so
    // callers test Own() before they touch rect.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(transform());
    return rect.get();
}

void UINPCMessage::ResizeUIElements() {
    const CanvasMetrics m = CanvasMetrics::Current();
    // The container needs only the canvas width here, so it can be set before the layout.
    SetContainer();
    ApplyLayout(BannerLayouts::Npc(m));
}

void UINPCMessage::SetContainer() {
    const float w = ViewManager::canvasWidth;
    if (contRect) contRect->SetSizeDelta(Vector2(w, w / 3.0f));
    PutInBottom();
    ChangeTriangle();
}

void UINPCMessage::PutInBottom() {
    if (contRect) contRect->SetAnchoredPosition(Vector2::zero());
}

void UINPCMessage::ChangeTriangle() {
    // In the clockwise order of CornerRadii the zero is the lower left corner, the side where the
    // visible pointer hangs.
    imageBanner.r = engine::Vector4(5.0f, 5.0f, 5.0f, 0.0f);
    if (triangleLeft) triangleLeft->SetActive(true);
    if (triangleRight) triangleRight->SetActive(false);
}

void UINPCMessage::WriteLines(const std::string& msg, BannerLines lines, engine::TextAnchor alignment) {
    if (textMessage) {
        textMessage->text = msg;
        textMessage->alignment = alignment;
    }
    SetTextBox(BannerLayouts::NpcText(layout_, lines));
}

void UINPCMessage::ShowMessage(float timeHide) {
    if (lastShowMessageRunnig.IsRunning()) StopCoroutine(lastShowMessageRunnig);
    lastShowMessageRunnig = {};
    if (!msgDisplayed) {
        // A hide may still be fading the group; left alive, that tween would take the banner back
        // to transparent after it is turned on.
        if (canvasGroup) engine::Tween::Kill(canvasGroup.get());
        ViewManager::TurnOnCanvasGroup(canvasGroup.get());
        MoveTop(secondsToShow);
        msgDisplayed = true;
        wasHided = true;
    }
    if (timeHide > 0.0f) {
        const float delay = timeHide + (wasHided ? secondsToShow : 0.0f);
        lastShowMessageRunnig = StartCoroutine(RunTimeMessage(delay));
    }
}

engine::Routine UINPCMessage::RunTimeMessage(float t) {
    co_await engine::Wait::Seconds(t);
    HideMessage();
}

void UINPCMessage::HideMessage() {
    MoveBottom(secondsToHide);
    msgDisplayed = false;
    wasHided = false;
    if (canvasGroup) {
        engine::Tween::Kill(canvasGroup.get());
        engine::Tween::Fade(canvasGroup.get(), 0.0f, secondsToHide);
    }
}

void UINPCMessage::HideMessageNow() {
    // Both tweens are stopped before the reset, otherwise their next step would overwrite the
    // resting position or the alpha.
    if (Own()) engine::Tween::Kill(rect.get());
    if (canvasGroup) engine::Tween::Kill(canvasGroup.get());
    ViewManager::TurnOffCanvasGroup(canvasGroup.get());
    PutInBottom();
    msgDisplayed = false;
    wasHided = false;
}

void UINPCMessage::Slide(const Vector2& to, float seconds, bool down) {
    engine::RectTransform* own = Own();
    if (!own) return;
    engine::Tween::Kill(own);
    targetPosition = to;
    engine::Ref<UINPCMessage> self(this);
    engine::Ref<engine::RectTransform> r(own);
    // The start value is read from the rectangle itself, so a slide that interrupts another
    // continues from where the banner is. The references are tested because banner or rectangle
    // may be destroyed before the tween ends.
    auto tween = engine::Tween::To<Vector2>([r]() { return r ? r->anchoredPosition() : Vector2::zero(); },
                                            [self](const Vector2& p) {
                                                if (self) self->MoveGuiElement(p);
                                            },
                                            to, seconds);
    // This ties the tween to the rectangle, which is how the Kill calls on it find the slide.
    tween->SetTarget(own);
    tween->OnComplete([self, down]() {
        if (!self) return;
        if (down)
            self->DoneBottom();
        else
            self->DoneTop();
    });
}

void UINPCMessage::MoveTop(float seconds) {
    const float h = contRect ? contRect->sizeDelta().y : 0.0f;
    // The pivot is the container's top edge, so 1.1 heights lift it fully into view with a tenth
    // to spare: on a canvas 400 wide, h is 133.3 and the target 146.7.
    Slide(Vector2(0.0f, 1.1f * h), seconds, false);
}

void UINPCMessage::MoveBottom(float seconds) { Slide(Vector2::zero(), seconds, true); }

void UINPCMessage::MoveGuiElement(const Vector2& position) {
    if (Own()) rect->SetAnchoredPosition(position);
}

}  // namespace vandoria
