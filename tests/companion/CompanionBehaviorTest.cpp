/*
 * Checks which animator trigger or boolean each companion expression sets, in which base-layer
 * states it holds back, and what it does to the pupils and the voice. A probe controller stands in
 * for the companion's own: the behavior sets triggers on it, and the fixture then steps it by hand
 * and reads from the states it enters which triggers had been left pending. The usual order is to
 * put the probe in a state, call the expression, collect the triggers, and run the player so that
 * the pupils ease. The last test checks the companion's own controller against the same names, so
 * that the probe can't drift away from it.
 */
#include "companion/CompanionBehavior.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"

#include "companion/CompanionTestModel.h"
#include "companion/expressions/CompanionConstants.h"
#include "support/EngineFixture.h"

using companiontest::TalkingCompanion;
using engine::Animator;
using engine::AnimatorController;
using vandoria::CompanionBehavior;

namespace {

// A power of two is exact in binary, so adding up frames brings no rounding: 1.25 seconds are
// exactly 80 frames.
constexpr float kDt = 1.0f / 64.0f;

// The probe gets one parameter, one state and one transition from each name, and the last test
// looks for the same names in the companion's own controller.
const std::vector<std::string> kTriggers = {"say_hello",
                                            "celebrate",
                                            "reach",
                                            "walk",
                                            "run",
                                            "sleep",
                                            "sad",
                                            "transform",
                                            "idle",
                                            "WithUmbrella",
                                            "shaking",
                                            "dance",
                                            "grab_from_ground",
                                            "floating"};
// States that hold an expression back, except "neutral", which is the probe's default state and
// stands for "no guard".
const std::vector<std::string> kGuards = {"hello",
                                          "dance",
                                          "reaching",
                                          "walkcycle",
                                          "run",
                                          "CompanionFloating",
                                          "Companion_Parachute",
                                          "sleeping",
                                          "sad",
                                          "transform",
                                          "idle",
                                          "CompanionWithUmbrella",
                                          "shaking",
                                          "grab_from_ground",
                                          "celebrate",
                                          "neutral"};

// A controller that shows which triggers are pending: every trigger leads from any state
// to its own "fired_<trigger>" state, and the guard states stand between.
std::shared_ptr<const AnimatorController> ProbeController() {
    std::string params, states, any;
    for (const auto& t : kTriggers) {
        params += R"({"name": ")" + t + R"(", "type": "Trigger"},)";
        states += R"({"name": "fired_)" + t + R"("},)";
        any += R"({"to": "fired_)" + t + R"(", "conditions": [{"parameter": ")" + t + R"("}]},)";
    }
    for (const auto& g : kGuards) states += R"({"name": ")" + g + R"("},)";
    // The last comma is dropped from states and any, because JSON allows none before a closing
    // bracket. params keeps its own, since more parameters follow it.
    states.pop_back();
    any.pop_back();
    // The defaults 1, 3 and true differ from zero on purpose: the test of ClearStates could not
    // see them being cleared otherwise.
    const std::string json = R"({"parameters": [)" + params +
                             R"({"name": "parachute", "type": "Bool"}, {"name": "left_hand_up", "type": "Bool"},
            {"name": "speed", "type": "Float", "default": 1}, {"name": "level", "type": "Int", "default": 3},
            {"name": "happy", "type": "Bool", "default": true}],
           "layers": [{"name": "Base Layer", "defaultState": "neutral", "anyState": [)" +
                             any + R"(], "states": [)" + states + "]}]}";
    std::string error;
    auto c = AnimatorController::FromJson(json, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Owns a talking companion driven by the probe controller. Frames move the behavior and its
// easing, while the animator moves only when Pending or a test tells it to.
class CompanionBehaviorTest : public testsupport::EngineTest {
protected:
    CompanionBehaviorTest() {
        // The controller is set before the model is activated, so the behavior meets the probe
        // from its first frame.
        model.animator->SetController(ProbeController());
        model.Activate();
        // Without this, the frames that ease the pupils would also advance the animator and use up
        // triggers before Pending could see them.
        model.animator->SetEnabled(false);  // moved by hand only
        Frames(1, kDt);
        // Pupils start at 1, so a later 1.2 can only come from the expression under test.
        for (const auto& m : model.behavior->eyePupils) m->SetMainTextureScale({1, 1});
    }
    // The triggers left set, each used up by moving the probe.
    std::set<std::string> Pending() {
        std::set<std::string> fired;
        // Twenty steps are more than the fourteen triggers, which leaves room for all of them to
        // fire one after another.
        for (int i = 0; i < 20; ++i) {
            model.animator->Advance(1e-3f);
            const std::string name = model.animator->GetCurrentAnimatorStateInfo(0).name;
            // The prefix "Base Layer.fired_" is 17 characters long, so "Base Layer.fired_walk"
            // gives "walk". The set absorbs repeats while the probe rests in one state. Pending
            // leaves the probe in the last fired state, so a test must call Play again before it
            // checks another guard.
            if (name.rfind("Base Layer.fired_", 0) == 0) fired.insert(name.substr(17));
        }
        return fired;
    }
    TalkingCompanion model;
};

// One row of the table that drives the guard test: what to call, and what should follow inside and
// outside its guards.
struct Expression {
    const char* name;
    std::function<void(CompanionBehavior&)> call;
    std::vector<const char*> guards;  // base-layer states that hold it back
    const char* trigger;              // the trigger it fires, or null for a boolean
    float pupils;                     // pupil size it eases to; 0 leaves them
};

// Built once, on first use. The rows worth knowing are Celebrate, which has no guard, Walk, which
// is held back by running while AnimateWalk is not, SetShaking, which eases to 1.08, and Floating,
// which leaves the pupils alone.
const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> table = {
        {"Celebrate", [](CompanionBehavior& c) { c.Celebrate(); }, {}, "celebrate", 1.2f},
        {"Dance", [](CompanionBehavior& c) { c.Dance(); }, {"dance"}, "dance", 1.2f},
        {"ReachSomething", [](CompanionBehavior& c) { c.ReachSomething(); }, {"reaching"}, "reach", 1.2f},
        {"Walk", [](CompanionBehavior& c) { c.Walk(); }, {"walkcycle", "run"}, "walk", 1.2f},
        {"Run", [](CompanionBehavior& c) { c.Run(); }, {"run"}, "run", 1.2f},
        {"Floating", [](CompanionBehavior& c) { c.Floating(); }, {"CompanionFloating"}, "floating", 0.0f},
        {"AnimateWalk", [](CompanionBehavior& c) { c.AnimateWalk(); }, {"walkcycle"}, "walk", 1.2f},
        {"SetSleepy", [](CompanionBehavior& c) { c.SetSleepy(); }, {"sleeping"}, "sleep", 1.2f},
        {"SetSad", [](CompanionBehavior& c) { c.SetSad(); }, {"sad"}, "sad", 1.2f},
        {"AnimateTransform", [](CompanionBehavior& c) { c.AnimateTransform(); }, {"transform"}, "transform", 1.2f},
        {"WithUmbrella",
         [](CompanionBehavior& c) { c.WithUmbrella(); },
         {"CompanionWithUmbrella"},
         "WithUmbrella",
         1.2f},
        {"SetShaking", [](CompanionBehavior& c) { c.SetShaking(); }, {"shaking"}, "shaking", 1.08f},
        {"GrabFromGround",
         [](CompanionBehavior& c) { c.GrabFromGround(); },
         {"grab_from_ground"},
         "grab_from_ground",
         1.2f},
        {"SayHello", [](CompanionBehavior& c) { c.SayHello(); }, {"hello"}, "say_hello", 1.2f},
    };
    return table;
}

// Out of its guard an operation fires its trigger; in it, nothing, though the pupils still
// ease (Floating never touches them).
TEST_F(CompanionBehaviorTest, EveryExpressionInAndOutOfItsGuard) {
    for (const Expression& e : Expressions()) {
        std::vector<const char*> states = e.guards;
        // Added to the guards as the one state in which the trigger must fire, so a row with one
        // guard is run twice.
        states.push_back("neutral");
        for (const char* state : states) {
            const bool guarded = std::string(state) != "neutral";
            SCOPED_TRACE(std::string(e.name) + " in " + state);
            // Reset for each state, or the size left by the previous round would hide an
            // expression that did not ease at all.
            for (const auto& m : model.behavior->eyePupils) m->SetMainTextureScale({1, 1});
            ASSERT_TRUE(model.animator->Play(state, 0));
            e.call(*model.behavior);
            EXPECT_EQ(Pending(), guarded ? std::set<std::string>{} : std::set<std::string>{e.trigger});
            // Long enough for the easing to finish, so the final size can be compared directly
            // instead of within a range.
            player->RunFor(1.25f, kDt);
            const float size = e.pupils == 0.0f ? 1.0f : e.pupils;
            for (float p : model.pupils()) EXPECT_FLOAT_EQ(p, size);
        }
    }
}

// Covers two exceptions to the usual guards: an expression that may start again while it is
// playing, and two walking calls that differ in the run state.
TEST_F(CompanionBehaviorTest, CelebrateFiresWhileCelebratingAndAnimateWalkWhileRunning) {
    model.animator->Play("celebrate", 0);
    model.behavior->Celebrate();
    EXPECT_EQ(Pending(), std::set<std::string>{"celebrate"});
    model.animator->Play("run", 0);
    model.behavior->Walk();
    EXPECT_EQ(Pending(), std::set<std::string>{});
    model.animator->Play("run", 0);
    model.behavior->AnimateWalk();
    EXPECT_EQ(Pending(), std::set<std::string>{"walk"});
}

// Other guarded expressions still ease the pupils when held back. SetIdle in idle does nothing at
// all, so the pupils stay at 1.
TEST_F(CompanionBehaviorTest, SetIdleInIdleLeavesEvenThePupils) {
    model.animator->Play("idle", 0);
    model.behavior->SetIdle();
    // The triggers can be collected after these frames because the disabled animator leaves them
    // pending.
    player->RunFor(1.25f, kDt);
    EXPECT_EQ(model.pupils(), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(Pending(), std::set<std::string>{});

    model.animator->Play("neutral", 0);
    model.behavior->SetIdle();
    player->RunFor(1.25f, kDt);
    EXPECT_EQ(model.pupils(), (std::vector<float>{1.2f, 1.2f}));
    EXPECT_EQ(Pending(), std::set<std::string>{"idle"});
}

TEST_F(CompanionBehaviorTest, BooleansFollowTheirGuards) {
    Animator& a = *model.animator;
    // The guarded call comes first, while the boolean is still false, so a call that ignored its
    // guard would show.
    a.Play("Companion_Parachute", 0);
    model.behavior->Parachute(true);
    EXPECT_FALSE(a.GetBool("parachute"));
    a.Play("neutral", 0);
    model.behavior->Parachute(true);
    EXPECT_TRUE(a.GetBool("parachute"));

    a.Play("reaching", 0);
    model.behavior->LeftHandUp();
    EXPECT_FALSE(a.GetBool("left_hand_up"));
    a.Play("neutral", 0);
    model.behavior->LeftHandUp();
    EXPECT_TRUE(a.GetBool("left_hand_up"));
    // Back in the state that blocks LeftHandUp, to show that lowering the hand works even there.
    a.Play("reaching", 0);
    model.behavior->NormalizeHands();  // no guard
    EXPECT_FALSE(a.GetBool("left_hand_up"));
}

TEST_F(CompanionBehaviorTest, ResetAllTriggersLeavesRunTransformDanceGrabAndFloating) {
    // With every trigger set beforehand, what Pending returns is exactly what the reset left
    // alone.
    for (const auto& t : kTriggers) model.animator->SetTrigger(t);
    // A boolean is set as well, to show that the reset deals with triggers and not with other
    // parameters.
    model.animator->SetBool("parachute", true);
    model.behavior->ResetAllTriggers();
    EXPECT_EQ(Pending(), (std::set<std::string>{"run", "transform", "dance", "grab_from_ground", "floating"}));
    EXPECT_TRUE(model.animator->GetBool("parachute"));
}

TEST_F(CompanionBehaviorTest, SpeedsAndClearStates) {
    Animator& a = *model.animator;
    // Two calls with nearly the same name: this one sets the animator's own speed, and the next
    // sets the "speed" parameter of the controller.
    model.behavior->SetAnimationSpeed(1.5f);
    EXPECT_EQ(a.speed, 1.5f);
    model.behavior->SetAnimationsSpeed(0.25f);
    EXPECT_EQ(a.GetFloat("speed"), 0.25f);
    EXPECT_EQ(model.behavior->GetAnimator(), &a);

    EXPECT_TRUE(model.behavior->ClearStates());
    // ClearStates zeroes the defaults and not the current values, so the 0.25 set above is still
    // there afterwards.
    for (const auto& p : a.parameters()) {
        EXPECT_EQ(p.defaultFloat, 0.0f) << p.name;
        EXPECT_EQ(p.defaultInt, 0) << p.name;
        EXPECT_FALSE(p.defaultBool) << p.name;
    }
    EXPECT_EQ(a.GetFloat("speed"), 0.25f) << "values in play stay";
    // Rebinding loads the values from the defaults again, so the cleared ones now show: speed goes
    // from 0.25 to 0, level from 3 to 0, and happy from true to false.
    a.Rebind();
    EXPECT_EQ(a.GetFloat("speed"), 0.0f);
    EXPECT_EQ(a.GetInteger("level"), 0);
    EXPECT_FALSE(a.GetBool("happy"));
}

TEST_F(CompanionBehaviorTest, SayHelloSpeaksTheHelloClipOrFallsSilentWithoutIt) {
    model.behavior->SayHello();
    ASSERT_TRUE(model.voice->clip) << "built-in " << vandoria::CompanionConstants::HELLO_SOUND_PATH;
    EXPECT_EQ(model.voice->clip->name, "name_robot");
    EXPECT_TRUE(model.behavior->IsSpeaking());
    EXPECT_EQ(Pending(), std::set<std::string>{"say_hello"});

    testsupport::TempDir empty;
    // An empty folder as the root makes the clip impossible to find, and the one from the first
    // call must not stay in the voice.
    engine::Resources::SetRoot(empty.path());
    model.behavior->SayHello();
    EXPECT_FALSE(model.voice->clip);
    EXPECT_FALSE(model.behavior->IsSpeaking());
    EXPECT_EQ(model.behavior->GetClipToSayLength(), 0.0f);
    // The missing sound does not hold back the gesture. The guard does not apply either, as the
    // probe stands in a fired state and not in "hello".
    EXPECT_EQ(Pending(), std::set<std::string>{"say_hello"});
    // The root is static and outlives the test, so it is put back before the temporary folder goes
    // away.
    engine::Resources::SetRoot("");
}

// The companion's own controller offers every parameter and guard state used above.
TEST(CompanionControllerTest, ControllerResourceHasTheParametersAndGuardStates) {
    auto c = AnimatorController::Load("Companion/Animator/CompanionController");
    ASSERT_TRUE(c);
    std::set<std::string> names;
    for (const auto& p : c->parameters) names.insert(p.name);
    for (const auto& t : kTriggers) EXPECT_TRUE(names.count(t)) << t;
    // The boolean and float parameters have no place in the trigger list, so they are named here,
    // along with "blink_eyes", which the probe does not have.
    for (const char* p : {"parachute", "left_hand_up", "speed", "blink_eyes"}) EXPECT_TRUE(names.count(p)) << p;
    std::set<std::string> states;
    // Layer 0 is the base layer, the one whose states the guards look at.
    for (const auto& s : c->layers.at(0).states) states.insert(s.name);
    for (const auto& g : kGuards)
        if (g != "neutral") EXPECT_TRUE(states.count(g)) << g;
}

}  // namespace
