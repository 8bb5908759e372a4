/*
 * Pins down when the engine calls a behaviour's hooks, and when a destroyed object really goes.
 * Recorder writes each call to the fixture's log through g_log, so a test can compare whole
 * sequences, while Counter just counts its updates. The tests pass chosen times to Tick, which
 * makes the number of fixed steps of 0.02 s predictable. Destroy marks an object for the end of
 * the frame, so checks come both before and after the next tick.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A global, because AddComponent builds a Recorder without arguments. It points at a log while a
// LifecycleTest exists and is null otherwise.
std::vector<std::string>* g_log = nullptr;

struct Recorder : Behaviour {
    std::string id = "r";
    void Awake() override { g_log->push_back(id + ".Awake"); }
    void OnEnable() override { g_log->push_back(id + ".OnEnable"); }
    void Start() override { g_log->push_back(id + ".Start"); }
    void FixedUpdate() override { g_log->push_back(id + ".FixedUpdate"); }
    void Update() override { g_log->push_back(id + ".Update"); }
    void LateUpdate() override { g_log->push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_log->push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log->push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log->push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnMessage(const std::string& name, const std::any& arg) override {
        // Throws std::bad_any_cast for an argument that is not an int, so tests send an int or
        // nothing: 7 gives "root.Interaction:7".
        g_log->push_back(id + "." + name + (arg.has_value() ? ":" + std::to_string(std::any_cast<int>(arg)) : ""));
    }
};

struct Counter : Behaviour {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};

struct Plain : Behaviour {};

class LifecycleTest : public testsupport::EngineTest {
protected:
    LifecycleTest() { g_log = &log; }
    ~LifecycleTest() override {
        // The player goes while log still exists, since any hook called during its teardown would
        // write there; the base class would release it only after log is gone.
        player.reset();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, OrderOfHooksOverAFrameAndDestroy) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    player->Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    log.clear();
    Destroy(go);
    EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
    // A tick of zero adds no fixed step, yet Update and LateUpdate still run before the object is
    // destroyed.
    player->Tick(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    player->Tick(0.02f);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake does not come again: it ran once, at the first activation.
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDisabledBehaviourSkipsUpdate) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    auto* c = child->AddComponent<Counter>();
    player->Tick(0.01f);
    EXPECT_EQ(c->updates, 1);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    player->Tick(0.01f);
    EXPECT_EQ(c->updates, 1);
    // The parent is on again, so the disabled component alone now holds the count at 1.
    parent->SetActive(true);
    c->SetEnabled(false);
    player->Tick(0.01f);
    EXPECT_EQ(c->updates, 1);
    c->SetEnabled(true);
    player->Tick(0.01f);
    EXPECT_EQ(c->updates, 2);
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator) {
    auto* c = GameObject::Create("a")->AddComponent<Counter>();
    player->Tick(0.0f);   // Start
    player->Tick(0.05f);  // 2 steps, 0.01 left
    EXPECT_EQ(c->fixed, 2);
    player->Tick(0.01f);  // 0.02 reached
    EXPECT_EQ(c->fixed, 3);
    Time::SetTimeScale(0.0f);
    // Scaled by 0, the 0.1 s adds nothing; at scale 1 it would give about five steps.
    player->Tick(0.1f);
    EXPECT_EQ(c->fixed, 3) << "no fixed steps while time is stopped";
}

TEST_F(LifecycleTest, LoopVisitsOnlyBehavioursThatOverrideAHook) {
    auto* go = GameObject::Create("a");
    // The mask has one bit for each hook a class overrides, so Plain gets 0.
    EXPECT_EQ(go->AddComponent<Plain>()->hookMask(), 0u);
    EXPECT_EQ(go->AddComponent<Counter>()->hookMask(), HookUpdate | HookFixedUpdate);
}

TEST_F(LifecycleTest, MessagesReachBehavioursAndChildren) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Recorder>()->id = "root";
    auto* kid = GameObject::Create("kid", root);
    kid->AddComponent<Recorder>()->id = "kid";
    // Drops the Awake and OnEnable entries, which were logged as "r" before the ids were set.
    log.clear();
    root->SendMessage("Done");
    EXPECT_EQ(log, (std::vector<std::string>{"root.Done"}));
    log.clear();
    root->BroadcastMessage("Interaction", 7);
    EXPECT_EQ(log, (std::vector<std::string>{"root.Interaction:7", "kid.Interaction:7"}));
}

TEST_F(LifecycleTest, PauseReachesActiveBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>();
    log.clear();
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAtEndOfFrame) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Ref<Counter> comp(go->AddComponent<Counter>());
    Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    player->Tick(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    // The Ref compares equal to null, while the raw pointer go keeps its old address.
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyAndComponentDestroy) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Ref<Counter> c(go->AddComponent<Counter>());
    Destroy(c.get());
    player->Tick(0.01f);
    EXPECT_FALSE(c);
    EXPECT_TRUE(ref);
    Destroy(go, 0.5f);
    // 0.25 s is short of the 0.5 s delay; the next run brings the total to 0.75 s.
    player->RunFor(0.25f);
    EXPECT_TRUE(ref);
    player->RunFor(0.5f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindByNamePathTagAndType) {
    auto* a = GameObject::Create("Canvas");
    auto* b = GameObject::Create("Panel", a);
    auto* c = GameObject::Create("Button", b);
    c->tag = "Player";
    c->AddComponent<Counter>();
    EXPECT_EQ(GameObject::Find("Button"), c);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), c);
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr) << "a leading slash means a root";
    EXPECT_EQ(a->transform()->Find("Panel/Button"), c->transform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    EXPECT_EQ(FindObjectOfType<Counter>(), c->GetComponent<Counter>());
    EXPECT_EQ(a->GetComponentInChildren<Counter>(), c->GetComponent<Counter>());
    // Turning off the middle object hides Button from the searches, though its own flag is
    // untouched.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
    // Passing true takes in inactive objects too.
    EXPECT_EQ(a->GetComponentsInChildren<Counter>(true).size(), 1u);
}

}  // namespace
