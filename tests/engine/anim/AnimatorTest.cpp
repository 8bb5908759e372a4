/*
 * Drives an Animator through controllers written as JSON text and checks its states, parameters,
 * events and the poses it writes. The first fixture makes the fixed step as long as a frame, so
 * tests advance the animator by a counted number of steps and know the normalized time to expect.
 * Animation events come back through a Listener on the same object, which records them for
 * counting. The second fixture writes clip files to a temporary folder and reads the outcome from
 * a child object's position and blend shapes. Controller parsing is also tested alone, with texts
 * that must be refused.
 */
#include "engine/anim/Animator.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A power of two, so sums of steps are exact in float: 16 steps are 0.5 s and 48 are 1.5 s without
// rounding.
constexpr float kDt = 1.0f / 32.0f;

// In steps of 1/32 s, hello lasts 16 steps with its Wave event at half of that, and walk at speed
// 2 gains 1/16 of its length per step. Idle enters walk without a fade, while walk returns to idle
// over 0.25 s, which is 8 steps. The step counts in the tests rest on these numbers, so changing a
// length, speed or duration here changes them too.
const char* kController = R"({
  "name": "Companion",
  "parameters": [
    {"name": "go", "type": "Trigger"},
    {"name": "moving", "type": "Bool"},
    {"name": "speed", "type": "Float", "default": 0.5},
    {"name": "id", "type": "Int", "default": 2}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "idle",
    "anyState": [{"to": "hello", "conditions": [{"parameter": "go", "mode": "If"}]}],
    "states": [
      {"name": "idle", "loop": true, "length": 1, "tag": "rest",
       "events": [{"time": 0.5, "function": "Blink"}],
       "transitions": [{"to": "walk", "conditions": [{"parameter": "moving", "mode": "If"}]}]},
      {"name": "hello", "length": 0.5,
       "events": [{"time": 0.5, "function": "Wave", "string": "hi", "int": 3}],
       "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "walk", "clip": "p_walk", "loop": true, "length": 1, "speed": 2,
       "transitions": [{"to": "idle", "conditions": [{"parameter": "moving", "mode": "IfNot"}],
                        "duration": 0.25},
                       {"to": "hello", "conditions": [{"parameter": "id", "mode": "Greater", "threshold": 5}]}]}
    ]
  }]
})";

// Records the animation events its object receives.
struct Listener : Behaviour {
    std::vector<std::string> calls;
    std::vector<AnimationEvent> events;
    void OnMessage(const std::string& name, const std::any& arg) override {
        calls.push_back(name);
        // The pointer form of any_cast gives null instead of throwing when the argument holds
        // another type, so a message that is no animation event is recorded by name only.
        if (auto* e = std::any_cast<AnimationEvent>(&arg)) events.push_back(*e);
    }
};

class AnimatorTest : public testsupport::EngineTest {
protected:
    // The fixed step equals the frame length that Steps uses, so a frame brings one fixed step.
    // The listener sits on the animator's own object, where the events arrive. A failed load is
    // reported with EXPECT because ASSERT returns from the function, which a constructor does not
    // allow.
    AnimatorTest() {
        player->clock().fixedDeltaTime = kDt;
        GameObject* g = GameObject::Create("companion");
        listener = g->AddComponent<Listener>();
        animator = g->AddComponent<Animator>();
        animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
        std::string error;
        auto controller = AnimatorController::FromJson(kController, &error);
        EXPECT_TRUE(controller) << error;
        animator->SetController(controller);
    }
    void Steps(int n) { Frames(n, kDt); }
    // Gives the full path, layer name included. During a fade this is still the state being left;
    // the state being entered is read from GetNextAnimatorStateInfo.
    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(listener->calls.begin(), listener->calls.end(), call));
    }
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, StartsAtTheDefaultStateWithParameterDefaults) {
    // No frame has run yet: SetController alone enters the default state, at a time of exactly 0.
    // The state answers to its short name and to its full path, each with a hash of its own.
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Base Layer.idle");
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("idle"));
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_TRUE(info.IsName("Base Layer.idle"));
    EXPECT_FALSE(info.IsName("walk"));
    EXPECT_TRUE(info.IsTag("rest"));
    EXPECT_EQ(info.normalizedTime, 0.0f);
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("id"), 2);
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_EQ(animator->GetLayerName(0), "Base Layer");
    // The hash of a text is its CRC-32.
    EXPECT_EQ(Animator::StringToHash("abc"), static_cast<int>(0x352441C2u));
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndBackToOneOnRebind) {
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    // Each pair is the weight set and the weight read back: -1 becomes 0, 3 becomes 1, and a value
    // within the range stays as it is.
    for (auto [set, read] : {std::pair{0.25f, 0.25f}, std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f}}) {
        animator->SetLayerWeight(0, set);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), read);
    }
    animator->SetLayerWeight(0, 0.5f);
    animator->SetLayerWeight(7, 0.5f);  // no such layer
    // Setting the weight of an unknown layer is ignored, and reading it gives 0 rather than the
    // default of 1.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
}

// A state plays the clip it names, else the clip of its own name; none without a controller.
TEST_F(AnimatorTest, TheCurrentClipOfALayerIsTheStatesClip) {
    EXPECT_EQ(animator->GetCurrentAnimatorClipName(0), "idle");
    animator->SetBool("moving", true);
    Steps(2);
    EXPECT_EQ(animator->GetCurrentAnimatorClipName(0), "p_walk");
    // The controller has one layer, so index 1 is out of range and reads as an empty name.
    EXPECT_EQ(animator->GetCurrentAnimatorClipName(1), "");
    Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    EXPECT_EQ(bare->GetCurrentAnimatorClipName(0), "");
}

// The parameter list is the animator's own: its defaults are what Rebind starts from.
TEST_F(AnimatorTest, ParameterListCarriesTypesAndDefaults) {
    // Must be a reference: the test edits a default through it and expects Rebind to see the edit,
    // which a copy would not pass on.
    auto& params = animator->parameters();
    ASSERT_EQ(animator->parameterCount(), 4);
    EXPECT_EQ(params[0].name, "go");
    EXPECT_EQ(params[0].type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(params[2].type, AnimatorControllerParameterType::Float);
    EXPECT_EQ(params[2].defaultFloat, 0.5f);
    EXPECT_EQ(params[3].defaultInt, 2);
    params[2].defaultFloat = 3.0f;
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f) << "the current value stays";
    animator->Rebind();
    EXPECT_EQ(animator->GetFloat("speed"), 3.0f);
    // The controller's own list still holds 0.5, so an edit made through one animator does not
    // reach the controller it was given.
    EXPECT_EQ(animator->runtimeAnimatorController()->parameters[2].defaultFloat, 0.5f);
}

TEST_F(AnimatorTest, TriggerBoolAndExitTimeDriveTheStatesOnTheFixedStep) {
    // 16 steps of 1/32 s are half of idle's one second. The event at 0.5 fires on the step that
    // reaches its time, not on the one after.
    Steps(16);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(Count("Blink"), 1);
    // 48 steps in all give 1.5: the normalized time of a looping state keeps counting instead of
    // wrapping to 0.5.
    Steps(32);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    EXPECT_EQ(Count("Blink"), 2);  // once per loop

    // Trigger: the any-state transition, once; the trigger is used up.
    animator->SetTrigger("go");
    // The step that takes the transition enters hello at time 0. Wave, at half of 0.5 s, is
    // therefore due 8 steps later, which the 7 and 1 below bracket.
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.hello");
    Steps(7);
    EXPECT_EQ(Count("Wave"), 0);
    Steps(1);  // a quarter second into the half-second state
    EXPECT_EQ(Count("Wave"), 1);
    ASSERT_FALSE(listener->events.empty());
    EXPECT_EQ(listener->events.back().functionName, "Wave");
    EXPECT_EQ(listener->events.back().stringParameter, "hi");
    EXPECT_EQ(listener->events.back().intParameter, 3);
    // Exit time 1 of a 0.5 s state: back to idle 16 steps after entering.
    Steps(7);
    EXPECT_EQ(Current(), "Base Layer.hello");
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.idle");
    // Hello was left at its end without starting over, so its event has fired once.
    EXPECT_EQ(Count("Wave"), 1);

    // Bool: into walk at once; out of it with a quarter-second fade.
    animator->SetBool("moving", true);
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.walk");
    // 4 steps are 0.125 s, doubled by the state's speed to 0.25 of its one second.
    Steps(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // state speed 2
    animator->SetBool("moving", false);
    // The first step only starts the fade. Walk stays the current state and idle is the next one
    // until the fade's 8 steps have passed.
    Steps(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Base Layer.walk");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Base Layer.idle");
    Steps(8);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(), "Base Layer.idle");
    // Integer condition.
    animator->SetBool("moving", true);
    Steps(1);
    // The threshold is 5: the default of 2 kept walk from leaving for hello, and 6 lets it go.
    animator->SetInteger("id", 6);
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.hello");
}

TEST_F(AnimatorTest, ResetTriggerPlayCrossFadeSpeedAndStop) {
    animator->SetTrigger("go");
    animator->ResetTrigger("go");
    // A trigger still set would have led to hello on the first of these steps, through the
    // any-state transition.
    Steps(2);
    EXPECT_EQ(Current(), "Base Layer.idle");

    // Play acts at once, without a step, and its last argument is the normalized time to start
    // from.
    EXPECT_TRUE(animator->Play("Base Layer.walk", 0, 0.5f));
    EXPECT_EQ(Current(), "Base Layer.walk");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->SetBool("moving", true);  // keep walking
    // An unknown state returns false and leaves the running one alone; the time checked below
    // still counts on from walk's 0.5.
    EXPECT_FALSE(animator->Play("nowhere"));

    animator->speed = 2.0f;
    Steps(4);  // 1/8 s at animator speed 2 and state speed 2: half a loop
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    animator->speed = 1.0f;

    // The duration is a fraction of the current state's length, not seconds: 0.5 of walk's 1 s is
    // 16 steps. Walk's speed of 2 does not shorten it, or the fade would be over after 8.
    EXPECT_TRUE(animator->CrossFade("idle", 0.5f));  // half of walk's second
    // With moving still true, idle's own transition would lead back to walk. Clearing it also
    // meets walk's condition for its 0.25 s fade to idle, but the running fade is not replaced: it
    // is still going after 15 steps.
    animator->SetBool("moving", false);
    EXPECT_TRUE(animator->IsInTransition(0));
    Steps(15);
    EXPECT_TRUE(animator->IsInTransition(0));
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.idle");

    // Here stopping playback means holding the time where it is. The comparison after ten steps is
    // exact, as nothing may be added, and StartPlayback lets the time run on from there.
    animator->StopPlayback();
    const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Steps(10);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    animator->StartPlayback();
    Steps(1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);

    animator->Rebind();
    EXPECT_EQ(Current(), "Base Layer.idle");
    EXPECT_FALSE(animator->GetBool("moving"));
}

TEST_F(AnimatorTest, NormalModeFollowsFrameTimeAndDisabledAnimatorsHold) {
    animator->updateMode = AnimatorUpdateMode::Normal;
    player->clock().fixedDeltaTime = 1.0f;  // no fixed step in these frames
    // The 8 frames add up to 0.25 s, and to 0.5 s with the 8 further down, so a fixed step of 1 s
    // never comes due. The time gained can only come from the frames themselves.
    Frames(8, kDt);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->SetEnabled(false);
    Frames(8, kDt);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, MissingParametersLogOnce) {
    Debug::Capture log;
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");
    // A parameter of another type counts as missing: it gets the same message and keeps its value.
    animator->SetFloat("moving", 1.0f);  // a bool, not a float
    EXPECT_EQ(log.Count("Parameter 'jump' does not exist."), 1u);
    EXPECT_EQ(log.Count("Parameter 'moving' does not exist."), 1u);
    EXPECT_FALSE(animator->GetBool("moving"));
}

TEST(AnimatorControllerTest, RejectsUnsoundControllers) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // Every row breaks one thing, and the last column is a part of the message expected for it.
    // The speed of 1e40 is a valid JSON number but lies beyond the largest float, about 3.4e38, so
    // it is refused like a zero length.
    const Case cases[] = {
        {"not JSON", "{", "not a JSON object"},
        {"unknown type", R"({"parameters": [{"name": "x", "type": "Vector"}]})", "unknown parameter type"},
        {"missing state", R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "b"}]}]}]})",
         "missing state \"b\""},
        {"missing default", R"({"layers": [{"defaultState": "z", "states": [{"name": "a"}]}]})", "missing"},
        {"zero length", R"({"layers": [{"states": [{"name": "a", "length": 0}]}]})", "out of range"},
        {"not finite", R"({"layers": [{"states": [{"name": "a", "speed": 1e40}]}]})", "out of range"},
        {"bad mode", R"({"layers": [{"anyState": [{"to": "a", "conditions": [{"parameter": "p", "mode": "Maybe"}]}],
                          "states": [{"name": "a"}]}]})",
         "unknown condition mode"},
        {"too many layers",
         R"({"layers": [)" +
             [] {
                 std::string s;
                 // Builds 17 empty layers, with a comma before each but the first so that the text
                 // stays valid JSON and only the number of layers is wrong.
                 for (int i = 0; i < 17; ++i) s += std::string(i ? "," : "") + "{}";
                 return s;
             }() +
             "]}",
         "too many"},
        {"nameless state", R"({"layers": [{"states": [{}]}]})", "no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(c.text, &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The controller used by the other tests passes, so the parser does not simply refuse
    // everything. The error argument may be left out.
    EXPECT_NE(AnimatorController::FromJson(kController), nullptr);
}

}  // namespace

// An animator taken off and put on again, as a game swaps a finished face's, starts over:
// its controller's default states and parameter values, nothing of the old one's run.
TEST_F(AnimatorTest, AnAnimatorDestroyedAndAddedAgainRestartsFromTheDefaults) {
    animator->SetBool("moving", true);
    animator->SetFloat("speed", 4.0f);
    // The first step enters walk and the rest move it on, so the old animator has a state, a time
    // and changed parameters that could leak into the new one.
    Steps(4);
    ASSERT_EQ(Current(), "Base Layer.walk");
    // The object and the controller are fetched before Destroy, as the old animator must not be
    // used afterwards.
    GameObject* g = animator->gameObject();
    AnimatorControllerPtr controller = animator->runtimeAnimatorController();
    Destroy(animator);
    // The component is looked for only after a frame has passed, which gives the destruction time
    // to take effect.
    Steps(1);
    EXPECT_EQ(g->GetComponent<Animator>(), nullptr);
    animator = g->AddComponent<Animator>();
    // The update mode belongs to the component, so the new one needs it set again to follow the
    // fixed step.
    animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
    animator->SetController(controller);
    EXPECT_EQ(Current(), "Base Layer.idle");
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f);
    animator->SetTrigger("go");
    Steps(1);
    EXPECT_EQ(Current(), "Base Layer.hello") << "the new one runs";
}

namespace {

// A state's motion clip moves the child it names and a blend shape of its skinned mesh.
constexpr const char* kBob = R"({"length": 1, "curves": [
  {"path": "body", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]},
  {"path": "body", "property": "blendShape.smile", "keys": [[0, 0], [1, 100]]},
  {"path": "missing", "property": "localScale", "keys": [[0, 2, 2, 2]]}]})";
// A single key holds its value for the whole clip, so this state pulls the position and the smile
// to 0 and gives the fade a known end.
constexpr const char* kStill = R"({"length": 1, "curves": [
  {"path": "body", "property": "localPosition", "keys": [[0, 0, 0, 0]]},
  {"path": "body", "property": "blendShape.smile", "keys": [[0, 0]]}]})";
// No default state is named, so the layer starts in bob, the first one. Bob lasts 2 s and its clip
// 1 s: the clip is stretched over the state, so 1 s into the state shows the clip's middle.
constexpr const char* kMoving = R"({"layers": [{"name": "Base Layer", "states": [
  {"name": "bob", "loop": true, "length": 2, "motion": "Clips/bob",
   "transitions": [{"to": "still", "conditions": [{"parameter": "stop", "mode": "If"}], "duration": 0.5}]},
  {"name": "still", "length": 1, "motion": "Clips/still"},
  {"name": "lost", "length": 1, "motion": "Clips/none"}]}],
  "parameters": [{"name": "stop", "type": "Trigger"}]})";

class AnimatorMotionTest : public testsupport::EngineTest {
protected:
    // The clip files and the resource root come first, so that the motions named by the controller
    // can be found; Clips/bob stands for Clips/bob.json below the root. Being SetUp and not a
    // constructor, this may stop with ASSERT when the controller does not load.
    void SetUp() override {
        std::filesystem::create_directories(res.path() + "/Clips");
        for (auto [name, text] : {std::pair{"bob", kBob}, std::pair{"still", kStill}})
            std::ofstream(res.path() + "/Clips/" + name + ".json") << text;
        Resources::SetRoot(res.path());
        GameObject* g = GameObject::Create("companion");
        body = GameObject::Create("body", g)->AddComponent<SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        // The clips name the shape smile, which has index 1 here. Putting another shape first
        // shows that shapes are found by name and that index 0 is left alone.
        mesh->blendShapeNames = {"mouth_open", "smile"};
        body->sharedMesh = mesh;
        animator = g->AddComponent<Animator>();
        std::string error;
        auto controller = AnimatorController::FromJson(kMoving, &error);
        ASSERT_TRUE(controller) << error;
        animator->SetController(controller);
    }
    float Y() const { return static_cast<Vector3>(body->transform()->localPosition).y; }
    float Smile() const { return body->GetBlendShapeWeight(1); }
    testsupport::TempDir res;
    SkinnedMeshRenderer* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorMotionTest, StatesMoveTheirChildrenAtTheirTimeLoopAndFadeIntoTheNext) {
    // One frame moves the state by 1/64 of its length, about 0.016 in height and 1.6 in smile, so
    // the tolerances of 0.02 and 2 allow for a difference of one frame.
    Frames(32, 1.0f / 32.0f);  // half of the 2 s state: the 1 s clip at 0.5 s
    EXPECT_NEAR(Y(), 0.5f, 0.02f);
    EXPECT_NEAR(Smile(), 50.0f, 2.0f);
    EXPECT_NEAR(body->GetBlendShapeWeight(0), 0.0f, 1e-4f) << "a shape no curve names stays";
    EXPECT_EQ(static_cast<Vector3>(animator->transform()->localScale), Vector3::one()) << "a missing path is skipped";
    Frames(48, 1.0f / 32.0f);  // 2.5 s: the loop wrapped to a quarter
    EXPECT_NEAR(Y(), 0.25f, 0.02f);

    animator->SetTrigger("stop");
    // The fade lasts 0.5 s or 16 frames. Bob alone would now be near 0.37, and mixed half and half
    // with still's 0 the height is about 0.19, well inside the two bounds.
    Frames(8, 1.0f / 32.0f);  // half of the fade: between the two
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_GT(Y(), 0.05f);
    EXPECT_LT(Y(), 0.45f);
    Frames(16, 1.0f / 32.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    EXPECT_NEAR(Smile(), 0.0f, 1e-3f);

    // A state whose clip file is missing moves nothing; a stopped animator holds the pose.
    body->transform()->localPosition = Vector3(0, 3, 0);
    // The height of 3 set by hand is one that no clip produces, so any write by the animator would
    // show.
    animator->Play("lost");
    Frames(4, 1.0f / 32.0f);
    EXPECT_NEAR(Y(), 3.0f, 1e-4f);
    animator->Play("bob", 0, 0.25f);
    // Were the animator running, bob would pull the height from 3 to about 0.3 within these
    // frames.
    animator->StopPlayback();
    Frames(4, 1.0f / 32.0f);
    EXPECT_NEAR(Y(), 3.0f, 1e-4f);
}

}  // namespace
