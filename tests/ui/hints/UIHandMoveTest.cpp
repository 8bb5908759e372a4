/*
 * Runs a hand hint through fixed time steps and watches where the hand is, which picture it shows
 * and which animator flags are set. The fixture builds an area with two targets and an inactive
 * hint holding the hand. A test then calls Begin to choose the mode and wake the hint, starts a
 * movement directly or as a coroutine, and lets time pass with Run. Positions are compared by
 * Rest, for the place below the entry corner, and by At, for a target.
 */
#include "ui/hints/UIHandMove.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// A power of two is exact in binary floating point, so adding up steps brings no rounding drift.
constexpr float kStep = 1.0f / 64.0f;

class UIHandMoveTest : public testsupport::EngineTest {
protected:
    UIHandMoveTest() {
        ViewManager::canvasWidth = 400.0f;  // a tablet: the hand is 60 units
        ViewManager::canvasHeight = 600.0f;
        area = RectTransform::Create("Area");
        area->SetSizeDelta(Vector2(400.0f, 600.0f));
        first = Place("First", Vector2(-100.0f, 0.0f));
        final = Place("Final", Vector2(100.0f, 100.0f));
        RectTransform* hint = RectTransform::Create("Hint", area);
        // Switched off before the component is added, so the hint does not start until Begin, when
        // its references are filled in.
        hint->gameObject()->SetActive(false);
        handRect = RectTransform::Create("Hand", hint);
        image = handRect->gameObject()->AddComponent<Image>();
        animator = handRect->gameObject()->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
        hand = hint->gameObject()->AddComponent<UIHandMove>();
        hand->handToMove = handRect;
        hand->handImage = image;
        hand->handAnimator = animator;
        hand->firstTargetHand = first;
        hand->finalTargetHand = final;
        hand->handNormalImage = Sprite::Create("normal", 10, 10);
        hand->handTouchImage = Sprite::Create("touch", 10, 10);
        image->sprite = hand->handNormalImage;
    }
    RectTransform* Place(const std::string& name, Vector2 at) {
        RectTransform* rt = RectTransform::Create(name, area);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    // Mode and startHidden must be set before activation, because the first frame already works
    // with them.
    void Begin(UIHandMove::MODE_INTERACTION mode, bool startHidden) {
        hand->interaction = mode;
        hand->startHidden = startHidden;
        hand->gameObject()->SetActive(true);
        Frames(1, kStep);
    }
    // Rounds to the nearest whole frame: 0.9 s is 57.6 steps and runs 58 frames, 0.1 s is 6.4 and
    // runs 6.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    // Half the canvas width to the right and one hand size down. The squared limit of 1e-6 allows
    // a thousandth of a unit.
    bool Rest() const { return Vector2(handRect->anchoredPosition() - Vector2(200.0f, -60.0f)).sqrMagnitude() < 1e-6f; }
    // Compares world positions, since the hand hangs under the hint and the targets under the
    // area, so their anchored positions have different parents.
    bool At(const RectTransform* target) const {
        return Vector3(handRect->position() - target->position()).sqrMagnitude() < 1e-6f;
    }

    RectTransform *area, *first, *final, *handRect;
    Image* image;
    Animator* animator;
    UIHandMove* hand;
};

TEST_F(UIHandMoveTest, RestsBelowItsEntryCornerSizedByTheDevice) {
    Begin(UIHandMove::MODE_INTERACTION::TOUCH, true);
    EXPECT_FLOAT_EQ(hand->sizeHand, 60.0f);
    EXPECT_FLOAT_EQ(handRect->sizeDelta().x, 60.0f);
    EXPECT_TRUE(Rest());
    EXPECT_FALSE(handRect->gameObject()->activeSelf());
    // The horizontal place follows enterFrom, at minus half the width, zero or plus half, while
    // the height stays at -60.
    hand->enterFrom = UIHandMove::DISPLAY_INITIAL::BOTTOM_LEFT;
    hand->SetInitialPosition();
    EXPECT_FLOAT_EQ(handRect->anchoredPosition().x, -200.0f);
    hand->enterFrom = UIHandMove::DISPLAY_INITIAL::BOTTOM_MIDLE;
    hand->SetInitialPosition();
    EXPECT_FLOAT_EQ(handRect->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(handRect->anchoredPosition().y, -60.0f);
}

TEST_F(UIHandMoveTest, TapHintWaitsItsDelayApproachesAndTapsOneTickAfterArriving) {
    Begin(UIHandMove::MODE_INTERACTION::TOUCH, true);
    hand->StartCoroutine(hand->ShowHandHint(1));
    // Set as soon as the coroutine starts, before its delay of one second has passed.
    EXPECT_TRUE(hand->showed);
    Run(0.9f);
    EXPECT_FALSE(hand->movingHand);
    EXPECT_FALSE(handRect->gameObject()->activeSelf());
    // Frame numbers, with -1 for not seen yet. The loop gives up after 128 frames, two seconds.
    // Arrival is checked first in each frame, so a tap in the arrival frame would give equal
    // numbers and fail the strict comparison below.
    int arrived = -1, tapped = -1;
    for (int frame = 0; frame < 128 && tapped < 0; ++frame) {
        Frames(1, kStep);
        if (arrived < 0 && At(final)) arrived = frame;
        if (animator->GetBool("touch")) tapped = frame;
    }
    ASSERT_GE(arrived, 0);
    ASSERT_GE(tapped, 0);
    EXPECT_GT(tapped, arrived);
    EXPECT_TRUE(handRect->gameObject()->activeSelf());
    EXPECT_FALSE(hand->movingHand);
    EXPECT_EQ(image->sprite, hand->handNormalImage);  // a tap never changes the picture
    // Gives the animator time to pass from the flag to the Touch state.
    Run(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Touch"));
}

TEST_F(UIHandMoveTest, TargetInUIReplacesTheFinalTarget) {
    RectTransform* other = Place("Other", Vector2(0.0f, 200.0f));
    // The final target is still assigned, yet the hand must go to this one. The mode decides which
    // animator flag is raised on arrival.
    hand->targetInUI = other;
    Begin(UIHandMove::MODE_INTERACTION::PEELING, false);
    hand->MoveHandToTarget();
    Run(2.0f);
    EXPECT_TRUE(At(other));
    EXPECT_TRUE(animator->GetBool("peeling"));
    EXPECT_FALSE(animator->GetBool("touch"));
}

TEST_F(UIHandMoveTest, HideDuringTheApproachStopsFadesAndPutsTheHandBack) {
    Begin(UIHandMove::MODE_INTERACTION::TOUCH, false);
    hand->MoveHandToTarget();
    // Six frames, short enough that the hand is still on its way when it is hidden.
    Run(0.1f);
    const Vector3 stopped = handRect->position();
    hand->HideHand();
    EXPECT_TRUE(hand->readyCallHideHand);
    Run(0.25f);
    EXPECT_EQ(handRect->position(), stopped);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_GT(image->color.a, 0.0f);
    hand->HideHand();  // already hiding: nothing more
    // By now 0.55 s have passed since the first call: the fade is over, the hand is back at rest,
    // and its alpha is full again so the next hint can be seen.
    Run(0.3f);
    EXPECT_TRUE(Rest());
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_FALSE(hand->movingHand);
    EXPECT_FALSE(hand->notMore);
    // A stopped approach that was still running would have moved the hand away from its rest by
    // now.
    Run(0.5f);
    EXPECT_TRUE(Rest());
    // A new start clears the flag and moves again.
    hand->MoveHandToTarget();
    EXPECT_FALSE(hand->readyCallHideHand);
    Run(2.0f);
    EXPECT_TRUE(At(final));
}

TEST_F(UIHandMoveTest, DragHintRepeatsItsStrokeUntilHidden) {
    Begin(UIHandMove::MODE_INTERACTION::DRAG, true);
    hand->StartCoroutine(hand->ShowHandHintDrag(0.0f));
    // Milestones, in seconds: at the drag start with the pressing hand, at the end with the
    // relaxed hand, back at the start pressing, at the end again.
    float atFirst = -1, atFinal = -1, jumped = -1, again = -1;
    float t = 0.0f;
    // Each milestone needs the one before it, so they can only be recorded in order. The picture
    // tells arriving from letting go: the end counts once the hand has relaxed, the start only
    // while it presses. The limit is six seconds.
    for (int frame = 0; frame < 64 * 6 && again < 0; ++frame) {
        Frames(1, kStep);
        t += kStep;
        const bool touch = image->sprite == hand->handTouchImage;
        if (atFirst < 0 && At(first) && touch) atFirst = t;
        if (atFirst >= 0 && atFinal < 0 && At(final) && !touch) atFinal = t;
        if (atFinal >= 0 && jumped < 0 && At(first) && touch) jumped = t;
        if (jumped >= 0 && again < 0 && At(final)) again = t;
    }
    ASSERT_GT(atFirst, 0.0f);
    ASSERT_GT(atFinal, atFirst);
    ASSERT_GT(jumped, atFinal);
    ASSERT_GT(again, jumped);
    // Measured from the relaxed picture to the jump back; two steps of slack, about 0.03 s, cover
    // the frame rounding at both ends.
    EXPECT_NEAR(jumped - atFinal, UIHandMove::DRAG_PAUSE_SECONDS, 2 * kStep);
    // Every stroke covers the same way at drag speed.
    EXPECT_NEAR(again - jumped, atFinal - atFirst, 4 * kStep);

    hand->HideHand();
    Run(0.6f);
    EXPECT_TRUE(Rest());
    EXPECT_EQ(image->sprite, hand->handNormalImage);
    EXPECT_FALSE(handRect->gameObject()->activeSelf());
    Run(2.0f);  // no stroke comes back after the reset
    EXPECT_TRUE(Rest());
    EXPECT_FALSE(hand->movingHand);
}

TEST_F(UIHandMoveTest, HideInTimeAndEnableAgain) {
    Begin(UIHandMove::MODE_INTERACTION::TOUCH, false);
    hand->StartCoroutine(hand->ShowHandHint(0));
    hand->StartCoroutine(hand->HideHindInTime(1.0f));
    // Both coroutines started together, so at 0.95 s the tap is on and the timed hide is just
    // about to begin.
    Run(0.95f);
    EXPECT_TRUE(animator->GetBool("touch"));
    // Takes the time to about 1.55 s, past the one second wait and the fade, where the reset has
    // cleared the touch flag.
    Run(0.6f);
    EXPECT_FALSE(animator->GetBool("touch"));
    EXPECT_TRUE(hand->showed);  // a reset keeps it
    hand->EnableAgainHint();
    EXPECT_FALSE(hand->showed);
}

}  // namespace
