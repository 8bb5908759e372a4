/*
 * Checks small companion components against the real animator controllers. The animation tests put
 * an animator and a component on a fresh object, start from a state other than the expected one
 * where that matters, fire the trigger, then step the animator by hand and read the state it
 * reached. The fixed animation acts by itself on the first frame, while the login expressions are
 * called directly. The last test covers the body and hips rotations, the cloud tracker and the
 * constant names.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include "companion/expressions/BodyRotations.h"
#include "companion/expressions/CompanionConstants.h"
#include "companion/expressions/CompanionFixedAnimation.h"
#include "companion/expressions/CompanionLoginExpressions.h"
#include "companion/eyes/CompanionCloudTracker.h"
#include "support/EngineFixture.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using namespace vandoria;

namespace {

// A power of two, so frame times add up without rounding and 1.0f / kDt is exactly 64.
constexpr float kDt = 1.0f / 64.0f;

class SmallCompanionsTest : public testsupport::EngineTest {
protected:
    // The state the animator moves to, once, from its default.
    static std::string Moved(Animator& a) {
        // The tiny step lets the animator take up the pending trigger; the full second then
        // carries it through the transition, so the name read is that of the state reached.
        a.Advance(1e-3f);
        a.Advance(1.0f);
        return a.GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(SmallCompanionsTest, FixedAnimationFiresNineOfTheValues) {
    auto controller = AnimatorController::Load("Companion/Animator/CompanionController");
    ASSERT_TRUE(controller);
    struct Case {
        CompanionAnimations value;
        const char* state;  // null: nothing plays
    };
    using A = CompanionAnimations;
    // The first eight values name the state they lead to. The last seven have null, and for them
    // the animator must remain in "sad", where the loop starts it.
    const std::vector<Case> cases = {{A::say_hello, "Base Layer.hello"},
                                     {A::celebrate, "Base Layer.celebrate"},
                                     {A::reach, "Base Layer.reaching"},
                                     {A::walk, "Base Layer.walkcycle"},
                                     {A::sleep, "Base Layer.sleeping"},
                                     {A::sad, "Base Layer.sad"},
                                     {A::transform, "Base Layer.transform"},
                                     {A::shaking, "Base Layer.shaking"},
                                     {A::run, nullptr},
                                     {A::WithUmbrella, nullptr},
                                     {A::dance, nullptr},
                                     {A::grab_from_ground, nullptr},
                                     {A::left_hand_up, nullptr},
                                     {A::parachute, nullptr},
                                     {A::floating, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.value));
        GameObject* g = GameObject::Create("fixed");
        // Kept inactive while it is put together, so that fixedAnimation holds the case's value
        // before the component first runs.
        g->SetActive(false);
        auto* a = g->AddComponent<Animator>();
        auto* fixed = g->AddComponent<CompanionFixedAnimation>();
        fixed->fixedAnimation = c.value;
        g->SetActive(true);
        a->SetController(controller);
        // Disabled so that the frame below runs the component without moving the animator on;
        // Moved does the stepping.
        a->SetEnabled(false);
        a->Play("sad", 0);  // away from idle, so the idle trigger shows too
        Frames(1, kDt);
        // The test never assigns this field, so the component must have found the animator on its
        // own object.
        EXPECT_EQ(fixed->animator.get(), a);
        EXPECT_EQ(Moved(*a), c.state ? c.state : "Base Layer.sad");
        // Removes the object so that it takes no part in the frames of the next case.
        engine::Destroy(g);
    }
    // idle, the ninth, from sad.
    GameObject* g = GameObject::Create("fixed");
    auto* a = g->AddComponent<Animator>();
    a->SetController(controller);
    a->SetEnabled(false);
    // fixedAnimation is not set here, so this also fixes the default: an untouched component goes
    // to idle.
    auto* fixed = g->AddComponent<CompanionFixedAnimation>();
    a->Play("sad", 0);
    Frames(1, kDt);
    EXPECT_EQ(Moved(*a), "Base Layer.idle");
    fixed->SetAnimationsSpeed(0.5f);
    // Read with no frame in between, so the speed must reach the animator parameter at once.
    EXPECT_EQ(a->GetFloat("speed"), 0.5f);
}

TEST_F(SmallCompanionsTest, LoginExpressionsFireTheirFourteenTriggers) {
    auto controller = AnimatorController::Load("Companion/Animator/CompanionLoginController");
    ASSERT_TRUE(controller);
    using Op = void (CompanionLoginExpressions::*)();
    // Pairs a member function with its trigger. The same word is the end of the expected state
    // name: "hello" must lead to "Base Layer.login_hello".
    struct Case {
        Op op;
        const char* trigger;
    };
    using L = CompanionLoginExpressions;
    for (const Case& c : std::vector<Case>{{&L::SetIdleAnimation, "idle"},
                                           {&L::SetShakingHandsAnimation, "shaking_hands"},
                                           {&L::SetHidingEyesAnimation, "hiding_eyes"},
                                           {&L::SetWaitingHappyAnimation, "waiting_happy"},
                                           {&L::SetFloatingAnimation, "floating"},
                                           {&L::SetSurprisedAnimation, "surprised"},
                                           {&L::SetAnxiousAnimation, "anxious"},
                                           {&L::SetStandingRightFootAnimation, "standing_right_foot"},
                                           {&L::SetStandingLeftFootAnimation, "standing_left_foot"},
                                           {&L::SetWaitingBoredAnimation, "waiting_bored"},
                                           {&L::SetCrazyEyesAnimation, "crazy_eyes"},
                                           {&L::SetCelebrateAnimation, "celebrate"},
                                           {&L::SetTransformationAnimation, "transformation"},
                                           {&L::SetHelloAnimation, "hello"}}) {
        SCOPED_TRACE(c.trigger);
        GameObject* g = GameObject::Create("login");
        auto* a = g->AddComponent<Animator>();
        auto* login = g->AddComponent<CompanionLoginExpressions>();
        a->SetController(controller);
        a->SetEnabled(false);
        // Starting away from idle makes the idle trigger visible as a real change of state.
        a->Play("login_surprised", 0);
        // "surprised" would already be in its target state, so it starts from "anxious" instead.
        if (std::string(c.trigger) == "surprised") a->Play("login_anxious", 0);
        (login->*c.op)();
        // No frame has run since the components were added, so the calls must work without one.
        a->Advance(1e-3f);
        a->Advance(0.5f);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, std::string("Base Layer.login_") + c.trigger);
    }
}

TEST_F(SmallCompanionsTest, BodyRotationsListsBodyThenHipsAndTheCloudTrackerIsInert) {
    GameObject* g = GameObject::Create("model");
    auto* body = GameObject::Create("body", g)->AddComponent<RotateTowards>();
    auto* hips = GameObject::Create("hips", g)->AddComponent<RotateTowards>();
    auto* rotations = g->AddComponent<BodyRotations>();
    rotations->bodyRotation = body;
    rotations->hipsRotation = hips;
    // The order is part of the contract: index 0 is the body and index 1 the hips.
    const auto all = rotations->GetAll();
    EXPECT_EQ(all[0], body);
    EXPECT_EQ(all[1], hips);

    // The helper turns its object toward the target.
    engine::Transform* ball = GameObject::Create("ball")->transform();
    ball->SetPosition({5, 0, 0});
    // Speed times frame time is 64 * 1/64 = 1, a complete turn. The ball lies along +X from the
    // origin, so forward must end at (1, 0, 0).
    body->speed = 1.0f / kDt;  // the whole way in one frame
    body->target = ball;
    Frames(1, kDt);
    const engine::Vector3 f = body->transform()->forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.z, 0.0f, 1e-4f);

    g->AddComponent<CompanionCloudTracker>();
    // Nothing is read from the tracker; the point is that frames run normally with it attached.
    Frames(2, kDt);
    EXPECT_EQ(CompanionConstants::HELLO_ANIM, "say_hello");
    EXPECT_EQ(CompanionConstants::WITH_UMBRELLA, "WithUmbrella");
    // 16 has no name in the enumeration, and NameOf must answer with an empty string.
    EXPECT_EQ(NameOf(static_cast<CompanionAnimations>(16)), "");
}

}  // namespace
