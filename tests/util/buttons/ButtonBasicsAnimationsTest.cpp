/*
 * Drives ButtonBasicsAnimations through its life: waking, idling and being destroyed, and reads
 * the outcome from its Animator. Waking gets or adds the animator, gives it the ButtonBasics
 * controller, and turns the two modes into a "scale_up" trigger and an "idle" integer. The modes
 * must therefore be set before the object becomes active, which the fixture sees to. State names
 * are checked only after enough frames for the transitions to finish.
 */
#include "util/buttons/ButtonBasicsAnimations.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;
using Display = ButtonBasicsAnimations::DisplayingAnimations;
using Idle = ButtonBasicsAnimations::IdleAnimations;

class ButtonBasicsAnimationsTest : public testsupport::EngineTest {
protected:
    // A button woken with the two modes (set while its object is off, as a template does).
    ButtonBasicsAnimations* Button(Display show, Idle idle, bool withAnimator = false) {
        GameObject* go = GameObject::Create("Answer");
        go->SetActive(false);
        // A speed of 2 marks an animator that was there before, so the test can tell that it was
        // kept and its settings left alone; an added one has speed 1.
        if (withAnimator) go->AddComponent<Animator>()->speed = 2;
        auto* b = go->AddComponent<ButtonBasicsAnimations>();
        b->showUpAnimation = show;
        b->idleAnimation = idle;
        go->SetActive(true);
        return b;
    }
};

TEST_F(ButtonBasicsAnimationsTest, WakingSetsTheControllerAndStartsTheModesAnimations) {
    struct Case {
        Display show;
        Idle idle;
        bool scaleUp;  // "scale_up" fired
        int idleValue;
    };
    const Case cases[] = {
        {Display::BY_SCALE, Idle::HEARTBEAT, true, 1},
        {Display::BY_SCALE, Idle::NONE, true, 0},
        {Display::BY_OPACITY, Idle::HEARTBEAT, false, 1},
        {Display::BY_OPACITY, Idle::NONE, false, 0},
        {Display::NONE, Idle::HEARTBEAT, false, 1},
        {Display::NONE, Idle::NONE, false, 0},  // "idle" at its default
    };
    for (const Case& c : cases) {
        const auto label = ::testing::Message() << static_cast<int>(c.show) << "/" << static_cast<int>(c.idle);
        for (bool own : {false, true}) {
            ButtonBasicsAnimations* b = Button(c.show, c.idle, own);
            Animator* a = b->animtr.get();
            ASSERT_NE(a, nullptr) << label;
            EXPECT_EQ(b->GetComponent<Animator>(), a) << label << " one animator, got or added";
            EXPECT_EQ(a->speed, own ? 2.0f : 1.0f) << label;
            ASSERT_NE(a->runtimeAnimatorController(), nullptr) << label;
            EXPECT_EQ(a->runtimeAnimatorController()->name, "ButtonBasics") << label;
            EXPECT_EQ(a->GetInteger("idle"), c.idleValue) << label;
            // The trigger is used by the first step, which starts the scale-up state.
            Frames(1);
            EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("scale_up"), c.scaleUp) << label;
            // After one more second the scale-up is over and the state follows "idle" alone: 1 is
            // "heartbeat" and 0 is "static", whatever the way of showing up.
            Frames(64);
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.idleValue ? "heartbeat" : "static")) << label;
            Restart();
        }
    }
}

TEST_F(ButtonBasicsAnimationsTest, HeldStillWhilePressedAndBeatingAgainAfter) {
    ButtonBasicsAnimations* b = Button(Display::BY_SCALE, Idle::HEARTBEAT);
    Frames(64);
    b->SetIdleStatic();
    // 16 frames, a quarter of a second, leave time for the transition between the idle states.
    Frames(16);
    EXPECT_EQ(b->animtr->GetInteger("idle"), ButtonBasicsAnimations::IDLE_STATIC);
    EXPECT_TRUE(b->animtr->GetCurrentAnimatorStateInfo(0).IsName("static"));
    b->SetIdleHeartbeat();
    Frames(16);
    EXPECT_TRUE(b->animtr->GetCurrentAnimatorStateInfo(0).IsName("heartbeat"));
}

TEST_F(ButtonBasicsAnimationsTest, DestroyAnimatedRemovesTheButtonAfterOneSecondInEveryMode) {
    for (Display show : {Display::BY_SCALE, Display::BY_OPACITY, Display::NONE}) {
        ButtonBasicsAnimations* b = Button(show, Idle::HEARTBEAT);
        // A Ref turns false once the object is destroyed, which the raw pointer `b` could not
        // show.
        Ref<GameObject> go = b->gameObject();
        Ref<Animator> a = b->animtr;
        Frames(64);
        b->DestroyAnimated();
        Frames(8);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("scale_down"), show == Display::BY_SCALE)
            << static_cast<int>(show);
        // 8 + 55 frames are 63/64 s, just short of the second; two more make 65/64, just past it.
        // The wait is the same in modes that have no scale-down to play.
        Frames(55);
        EXPECT_TRUE(go) << static_cast<int>(show) << " still there before a second";
        Frames(2);
        EXPECT_FALSE(go) << static_cast<int>(show) << " gone after a second";
        Restart();
    }
}

}  // namespace
}  // namespace vandoria
