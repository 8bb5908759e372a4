// Destroying many objects at once (a scene change, the player ending, a frame's destroys):
// deep hierarchies, callbacks that destroy other objects, and what they may still see.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Logs its enable, disable and destroy callbacks under its object's name, and lets a test run code
// of its own from inside OnDestroy.
struct Probe : Behaviour {
    static inline std::vector<std::string>* log = nullptr;
    std::function<void()> onDestroy;
    void OnDisable() override { log->push_back(gameObject()->name + ".OnDisable"); }
    void OnEnable() override { log->push_back(gameObject()->name + ".OnEnable"); }
    void OnDestroy() override {
        // Logged before the hook runs, so whatever the hook destroys appears after this object's
        // own line.
        log->push_back(gameObject()->name + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
};

class TeardownTest : public testsupport::EngineTest {
protected:
    TeardownTest() {
        Probe::log = &log;
        // Loading this scene tears down what the test built and adds no objects, so what is left
        // afterwards can be counted.
        SceneRegistry::Register(0, "Empty", [](Scene) {});
    }
    // The probes log through a pointer into this fixture, so the player has to end before log is
    // destroyed.
    ~TeardownTest() override { player.reset(); }

    // Returns the component, not the object, so that a test can set its hook. Without a parent the
    // object becomes a root.
    Probe* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* p = GameObject::Create(name, parent)->AddComponent<Probe>();
        return p;
    }
    std::vector<std::string> log;
};

TEST_F(TeardownTest, ADeepChainOfParentsIsActivatedAndDestroyedWithoutRecursion) {
    // Deep enough that a walk using a call per level would risk running out of stack.
    constexpr int kDepth = 50000;
    GameObject* root = GameObject::Create("root");
    GameObject* leaf = root;
    // Each new link becomes the parent of the next, so leaf ends up at the bottom, 50000 levels
    // below root.
    for (int i = 0; i < kDepth; ++i) leaf = GameObject::Create("link", leaf);
    root->SetActive(false);
    // Only the root's flag was changed; the leaf's state has to follow through the whole chain.
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    Ref<GameObject> leafRef(leaf);
    SceneManager::LoadScene(0);
    Frames(1);
    EXPECT_FALSE(leafRef);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(TeardownTest, ActiveInHierarchyFollowsFlagsAndParents) {
    auto* parent = GameObject::Create("parent");
    auto* child = Make("child", parent);
    auto* other = GameObject::Create("other");
    // Drops what creation logged, so the expected list begins with the first deactivation.
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    child->transform()->SetParent(other->transform());
    EXPECT_TRUE(child->gameObject()->activeInHierarchy()) << "moved under an active parent";
    other->SetActive(false);
    // The child is already inactive through its parent, so switching off its own flag adds no
    // callback, and neither does reactivating the parent while that flag is off.
    child->gameObject()->SetActive(false);
    other->SetActive(true);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy()) << "its own flag still off";
    child->gameObject()->SetActive(true);
    child->transform()->SetParent(parent->transform());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy()) << "moved under an inactive parent";
    // Carries no probe, so it adds nothing to the log.
    auto* grandchild = GameObject::Create("grandchild", child->gameObject());
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "made under an inactive parent";
    parent->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    // One pair of entries for each change of the effective state: parent off and move to other,
    // other off and own flag on, move back under parent and parent on.
    EXPECT_EQ(log, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.OnDisable", "child.OnEnable",
                                             "child.OnDisable", "child.OnEnable"}));
}

TEST_F(TeardownTest, CallbacksMayDestroyOtherRootsWhileASceneIsTornDown) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    Make("c-child", c->gameObject());
    Ref<GameObject> aRef(a->gameObject());
    std::vector<std::string> seen;
    // Copies b's object pointer into the hook and destroys that root from inside a's OnDestroy,
    // while the scene change still has roots to work through.
    a->onDestroy = [&, bObject = b->gameObject()] { DestroyImmediate(bObject); };
    c->onDestroy = [&] {
        // Objects destroyed earlier in the teardown are gone for every look-up.
        seen.push_back(aRef ? "a alive" : "a gone");
        seen.push_back(GameObject::Find("a") ? "a found" : "a not found");
        seen.push_back(std::to_string(SceneManager::GetActiveScene().GetRootGameObjects().size()) + " roots");
        seen.push_back(FindObjectOfType<Probe>() == c ? "c first" : "other first");
    };
    Frames(1);
    log.clear();
    SceneManager::LoadScene(0);
    Frames(1);
    // A subtree is first disabled as a whole and then destroyed, parent before child in both
    // passes. The lines for b appear once, straight after a's, so the teardown does not visit it
    // again.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "c.OnDisable",
                                             "c-child.OnDisable", "c.OnDestroy", "c-child.OnDestroy"}));
    // With a and b gone, c is the one root left, and it can still be found during its own
    // OnDestroy.
    EXPECT_EQ(seen, (std::vector<std::string>{"a gone", "a not found", "1 roots", "c first"}));
}

TEST_F(TeardownTest, ManyDestroysInOneFrameKeepTheOrderOfTheRest) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 10; ++i) roots.push_back(GameObject::Create("root" + std::to_string(i)));
    // Marks roots 0, 2, 4, 6 and 8, so the removals are spread through the list instead of forming
    // one block at an end.
    for (int i = 0; i < 10; i += 2) Destroy(roots[static_cast<size_t>(i)]);
    Probe* late = Make("late");
    late->onDestroy = [&] { Destroy(roots[9]); };  // queued while the queue is processed
    Destroy(late->gameObject());
    Frames(1);
    std::vector<std::string> names;
    for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(g->name);
    // root9 is missing as well: the destroy queued by late's hook is carried out in the same
    // frame.
    EXPECT_EQ(names, (std::vector<std::string>{"root1", "root3", "root5", "root7"}));
    // Sibling indices close up after the removals: root7 is now the fourth root, index 3.
    EXPECT_EQ(roots[7]->transform()->GetSiblingIndex(), 3);
}

}  // namespace
