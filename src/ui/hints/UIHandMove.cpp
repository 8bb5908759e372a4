/*
 * Moves a hint hand to its target, plays a gesture there and fades it out again. Public calls
 * mostly set flags through BeginMove; the Movement coroutine polls them and does the moving. On
 * arrival a touch or peeling animation starts, or DragRepeat sends the hand round again from the
 * first target. HideHand freezes the movement with notMore, and Hiding ends in ResetHand, which
 * makes the hand ready for another start.
 */
#include "ui/hints/UIHandMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "ui/helpers/CanvasMetrics.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(UIHandMove);

using engine::Vector2;
using engine::Vector3;

void UIHandMove::Start() {
    // The built-in hands where the scene gave none.
    if (!handNormalImage)
        handNormalImage =
            BuiltInSprite::Load(interaction == MODE_INTERACTION::DRAG ? "UI/Hints/hand_drag" : "UI/Hints/hand");
    if (!handTouchImage) handTouchImage = BuiltInSprite::Load("UI/Hints/hand_tap");
    if (handImage && !handImage->sprite) SetPicture(handNormalImage);
    const CanvasMetrics m = CanvasMetrics::Current();
    width = m.width;
    height = m.height;
    // With no canvas width, the parent's size is used; otherwise the hand would get size 0.
    if (width == 0.0f) {
        if (auto* parentRect = dynamic_cast<engine::RectTransform*>(transform()->parent())) {
            width = parentRect->rect().width;
            height = parentRect->rect().height;
        }
    }
    // Sizing comes first because SetInitialPosition reads the hand's height.
    ResizeHand();
    SetInitialPosition();
    if (startHidden) SetHandActive(false);
}

void UIHandMove::OnEnable() { movement_ = StartCoroutine(Movement()); }

void UIHandMove::OnDisable() {
    if (movement_.IsRunning()) StopCoroutine(movement_);
}

void UIHandMove::ResizeHand() {
    // On a canvas width of 1000 the hand is 150 wide on a tablet and 200 elsewhere.
    sizeHand = width * (DeviceMetrics::IsTabletWidth(ViewManager::canvasWidth) ? 0.15f : 0.20f);
    if (handToMove) handToMove->SetSizeDelta(Vector2(sizeHand, sizeHand));
}

void UIHandMove::SetInitialPosition() {
    if (!handToMove) return;
    float x = 0.0f;
    if (enterFrom == DISPLAY_INITIAL::BOTTOM_RIGHT) x = width * 0.5f;
    if (enterFrom == DISPLAY_INITIAL::BOTTOM_LEFT) x = -width * 0.5f;
    // One hand height below the anchor: a hand of 200 starts at y = -200. Entry sides other than
    // the two tested keep x = 0.
    handToMove->SetAnchoredPosition(Vector2(x, -handToMove->sizeDelta().y));
}

// targetInUI takes precedence over finalTargetHand; the result is null when neither is set.
engine::RectTransform* UIHandMove::FinalTarget() const { return targetInUI ? targetInUI.get() : finalTargetHand.get(); }

void UIHandMove::SetHandActive(bool active) {
    if (handToMove) handToMove->gameObject()->SetActive(active);
}

void UIHandMove::SetPicture(const engine::SpritePtr& sprite) {
    if (handImage) handImage->sprite = sprite;
}

void UIHandMove::SetAlpha(float a) {
    if (handImage) handImage->color.a = a;
}

void UIHandMove::BeginMove(bool toFirstTarget) {
    // A start takes over from a hide still fading.
    if (hiding_.IsRunning()) {
        // Stopping the fade means its closing ResetHand won't run, so the freeze and the faded
        // alpha are undone here.
        StopCoroutine(hiding_);
        notMore = false;
        SetAlpha(1.0f);
    }
    // Allows HideHand to work again; after a hide, further calls are ignored until a new move
    // begins.
    readyCallHideHand = false;
    if (toFirstTarget)
        movingHandFirstTarget = true;
    else
        movingHand = true;
}

engine::Routine UIHandMove::ShowHandHint(int t) {
    // The object may be gone when the wait ends, so the coroutine checks this reference before
    // using it. `showed` is set before the wait, not when the hand moves.
    engine::Ref<UIHandMove> self(this);
    showed = true;
    co_await engine::Wait::Seconds(static_cast<float>(t));
    if (self) self->BeginMove(false);
}

engine::Routine UIHandMove::ShowHandHintDrag(float t) {
    engine::Ref<UIHandMove> self(this);
    showed = true;
    co_await engine::Wait::Seconds(t);
    if (self) self->BeginMove(true);
}

void UIHandMove::MoveHandToTarget() { BeginMove(false); }

void UIHandMove::MoveHandToFirstTarget() { BeginMove(true); }

void UIHandMove::MoveToward(const engine::RectTransform* target, float speed) {
    if (!handToMove || !target) return;
    currentSpeed = speed;
    step = engine::Time::deltaTime() * speed;
    // MoveTowards stops at the target, so a large step doesn't overshoot. This is what lets
    // SamePosition detect arrival.
    handToMove->SetPosition(Vector3::MoveTowards(handToMove->position(), target->position(), step));
    if (startHidden) SetHandActive(true);
}

// Arrival means that the hand has moved less than 0.00001 since the last stored position (the
// limit is squared), so it is noticed a tick after the target is reached. Each larger move updates
// lastPosition, so call it once per step. A missing hand counts as arrived.
bool UIHandMove::SamePosition() {
    if (!handToMove) return true;
    const Vector3 now = handToMove->position();
    if (Vector3(now - lastPosition).sqrMagnitude() < 1e-10f) return true;
    lastPosition = now;
    return false;
}

engine::Routine UIHandMove::Movement() {
    co_await engine::Wait::Frame();
    while (true) {
        // notMore pauses the steps without ending the loop, so a later start needs no new
        // coroutine.
        if (!notMore) {
            if (movingHand) {
                MoveToward(FinalTarget(), interaction == MODE_INTERACTION::DRAG ? speedDrag : speedNormal);
                if (SamePosition()) {
                    // Cleared on arrival so that the gesture starts once, not on each tick.
                    movingHand = false;
                    switch (interaction) {
                        case MODE_INTERACTION::PEELING: RunAnimPeeling(true); break;
                        case MODE_INTERACTION::TOUCH: RunAnimTouch(true); break;
                        case MODE_INTERACTION::DRAG: drag_ = StartCoroutine(DragRepeat()); break;
                    }
                }
            }
            if (movingHandFirstTarget) {
                MoveToward(firstTargetHand.get(), speedNormal);
                if (SamePosition()) {
                    SetPicture(handTouchImage);
                    // The final leg starts on the next tick, since the movingHand block has
                    // already been passed in this one.
                    movingHand = true;
                    movingHandFirstTarget = false;
                }
            }
        }
        co_await engine::Wait::Seconds(TICK_SECONDS);
    }
}

engine::Routine UIHandMove::DragRepeat() {
    // The normal picture shows the hand letting go at the end of the drag; the touch picture
    // returns when it is back at the first target.
    SetPicture(handNormalImage);
    co_await engine::Wait::Seconds(DRAG_PAUSE_SECONDS);
    // Checked after the pause because a hide may have begun or the objects may have gone
    // meanwhile.
    if (notMore || !handToMove || !firstTargetHand) co_return;
    handToMove->SetPosition(firstTargetHand->position());
    SetPicture(handTouchImage);
    movingHand = true;
}

void UIHandMove::HideHand() {
    if (readyCallHideHand) return;
    readyCallHideHand = true;
    notMore = true;
    // A drag still in its pause would otherwise set movingHand again.
    if (drag_.IsRunning()) StopCoroutine(drag_);
    hiding_ = StartCoroutine(Hiding());
}

engine::Routine UIHandMove::Hiding() {
    // Fades from the current alpha: from 0.8, half of HIDE_SECONDS leaves 0.4. Clamping makes a
    // late last frame end at 0 and not below.
    const float from = handImage ? handImage->color.a : 1.0f;
    float elapsed = 0.0f;
    while (elapsed < HIDE_SECONDS) {
        co_await engine::Wait::Frame();
        elapsed += engine::Time::deltaTime();
        SetAlpha(from * (1.0f - engine::Mathf::Clamp01(elapsed / HIDE_SECONDS)));
    }
    ResetHand();
}

engine::Routine UIHandMove::HideHindInTime(float s) {
    engine::Ref<UIHandMove> self(this);
    co_await engine::Wait::Seconds(s);
    if (self) self->HideHand();
}

void UIHandMove::ResetHand() {
    if (drag_.IsRunning()) StopCoroutine(drag_);
    notMore = false;
    movingHand = false;
    movingHandFirstTarget = false;
    // The animator keeps a gesture flag until it is cleared, so both are switched off here.
    RunAnimPeeling(false);
    RunAnimTouch(false);
    SetInitialPosition();
    if (interaction != MODE_INTERACTION::TOUCH) SetPicture(handNormalImage);
    // The alpha returns after the hand is back at its start, so it doesn't reappear at the target.
    SetAlpha(1.0f);
    if (startHidden) SetHandActive(false);
}

void UIHandMove::RunAnimPeeling(bool run) {
    if (handAnimator) handAnimator->SetBool("peeling", run);
}

void UIHandMove::RunAnimTouch(bool run) {
    if (handAnimator) handAnimator->SetBool("touch", run);
}

}  // namespace vandoria
