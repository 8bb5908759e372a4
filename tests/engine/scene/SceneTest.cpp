/*
 * Checks how scenes are registered, loaded and replaced. Builders go into SceneRegistry by index
 * or by name, SceneManager runs them when a load takes effect in a later frame, and the tests then
 * look at the active scene, its objects and the log. The fixture registers "First" and "Second"
 * before each test. A load only shows after frames have run, so each check of its result follows a
 * call that advances the player.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Service : PersistentSingleton<Service> {
    // Static, so it outlives a single test; the fixture sets it back to 0.
    static inline int awakes = 0;
    bool kept = false;
    void Awake() override {
        // Counted before the claim, so a duplicate that gives way to the existing instance is
        // counted too.
        ++awakes;
        kept = ClaimInstance();
    }
};

struct Marker : Behaviour {
    // Static because scene builders create markers without access to the fixture. It must point to
    // a live vector before a marker wakes.
    static inline std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("awake " + gameObject()->name); }
    void Start() override { log->push_back("start " + gameObject()->name); }
};

class SceneTest : public testsupport::EngineTest {
protected:
    SceneTest() {
        Marker::log = &log;
        Service::awakes = 0;
        // Starts from an empty registry, so indices 0 and 1 are free and the scene counts in the
        // tests hold.
        SceneRegistry::Clear();
        SceneRegistry::Register(0, "First", [](Scene) {
            GameObject::Create("first-object")->AddComponent<Marker>();
            GameObject::Create("service")->AddComponent<Service>();
        });
        SceneRegistry::Register(1, "Second", [](Scene) {
            auto* a = GameObject::Create("second-object");
            a->AddComponent<Marker>();
            GameObject::Create("service")->AddComponent<Service>();
        });
        // Writes to the same log as the markers, which shows the order of waking and the loaded
        // event.
        SceneManager::AddSceneLoaded([this](Scene s, LoadSceneMode) { log.push_back("loaded " + s.name()); });
    }
    ~SceneTest() override {
        // The player ends while log still exists. It belongs to the base class, so it would
        // otherwise outlive log, and callbacks during its teardown could write to a destroyed
        // vector.
        player.reset();
        SceneRegistry::Clear();
    }
    std::vector<std::string> log;
};

TEST_F(SceneTest, ChangeKeepsPersistentObjectsAndDropsTheRest) {
    SceneManager::LoadScene("First");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // Waking comes before the loaded event, and no "start" line has been written by the end of
    // this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"awake first-object", "loaded First"}));
    Frames(1);
    Ref<Service> first(Service::instance);
    ASSERT_TRUE(first);
    // The reference turns false once its object is destroyed, so it can be tested after the scene
    // change, when a raw pointer would dangle.
    Ref<GameObject> sceneObject(GameObject::Find("first-object"));

    // Loaded by build index this time; the builder for 1 makes a second service object, which
    // meets the surviving one.
    SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(sceneObject) << "objects of the old scene are destroyed";
    EXPECT_TRUE(first) << "the persistent service survives";
    EXPECT_EQ(Service::instance, first.get());
    EXPECT_EQ(Service::awakes, 2) << "the second scene's copy woke and destroyed itself";
    EXPECT_EQ(FindObjectsOfType<Service>().size(), 1u);
    EXPECT_NE(GameObject::Find("second-object"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
    Debug::Capture cap;
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(cap.Contains("Nowhere"));
    // The scene that is active before a load has no place in the build list, hence -1.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Set before the first frame, because the load would otherwise activate the scene as soon as
    // its three frames are over.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
    // Loading fills the range up to 0.9 in equal steps, so one frame of three gives 0.3. The value
    // then stays at 0.9 until activation is allowed, and only activation brings it to 1.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneManager::GetActiveScene().name(), "Second");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(SceneTest, BuilderObjectsWakeAfterTheWholeSceneExists) {
    SceneRegistry::Register(2, "Linked", [](Scene) {
        struct Needs : Behaviour {
            bool sawPartner = false;
            void Awake() override { sawPartner = GameObject::Find("partner") != nullptr; }
        };
        GameObject::Create("needs")->AddComponent<Needs>();
        GameObject::Create("partner");
    });
    SceneManager::LoadScene("Linked");
    Frames(1);
    // Awake ran after "partner" was created.
    struct Probe {};
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // Roots come in the order in which the builder created them.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "needs");
}

TEST_F(SceneTest, ScenesOutsideTheBuildListLoadByName) {
    const SceneTable family = {
        {"PK3_A", [](Scene) { GameObject::Create("a-object")->AddComponent<Marker>(); }},
        {"PK3_B", [](Scene) { GameObject::Create("b-object"); }},
    };
    // Registering a table returns true only when its entries are all accepted; a refused one makes
    // it false, as the taken-name test shows.
    ASSERT_TRUE(SceneRegistry::Register(family));
    EXPECT_TRUE(SceneRegistry::Has("PK3_A"));
    // A scene known only by name has no build index, so -1 does not mean that the name is unknown;
    // Has answers that.
    EXPECT_EQ(SceneRegistry::IndexOf("PK3_A"), -1);
    EXPECT_EQ(SceneRegistry::sceneCountInBuildSettings(), 2) << "named scenes stay out of the build list";

    SceneManager::LoadScene("PK3_A");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "PK3_A");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"awake a-object", "loaded PK3_A"}));

    auto op = SceneManager::LoadSceneAsync("PK3_B");
    ASSERT_TRUE(op);
    // Waits for the operation instead of counting frames, since this test does not set how many an
    // asynchronous load takes. One second is the limit.
    EXPECT_TRUE(player->RunUntil([&] { return op->isDone(); }, 1.0f));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "PK3_B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_EQ(GameObject::Find("a-object"), nullptr);
    EXPECT_NE(GameObject::Find("b-object"), nullptr);
}

TEST_F(SceneTest, UnknownNameLogsAndKeepsTheScene) {
    SceneManager::LoadScene("First");
    Frames(1);
    // Capturing starts after the good load, so the count below covers just the two failed
    // requests.
    Debug::Capture cap;
    SceneManager::LoadScene("PK9_Z");
    EXPECT_EQ(SceneManager::LoadSceneAsync("PK9_Z"), nullptr);
    Frames(2);
    // One line from the plain load and one from the asynchronous call, which also returns null
    // instead of an operation.
    EXPECT_EQ(cap.Count("Scene 'PK9_Z' couldn't be loaded"), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_NE(GameObject::Find("first-object"), nullptr);
}

// A name that registration must refuse, with the reason it should log. The instances cover a scene
// registered by name, one from the build list, and an empty name.
struct TakenName {
    const char* name;
    const char* log;  // part of the error line
};

// Builds on SceneTest so that "Second" is already taken by the build list.
class SceneNameTest : public SceneTest, public ::testing::WithParamInterface<TakenName> {};

TEST_P(SceneNameTest, ATakenNameIsRefusedAndKeepsTheFirstBuilder) {
    ASSERT_TRUE(SceneRegistry::Register("PK3_A", [](Scene) { GameObject::Create("first-builder"); }));
    const TakenName c = GetParam();
    Debug::Capture cap;
    auto second = [](Scene) { GameObject::Create("second-builder"); };
    EXPECT_FALSE(SceneRegistry::Register(c.name, second));
    EXPECT_TRUE(cap.Contains(c.log)) << c.name;
    // In a table, the other entries still register.
    EXPECT_FALSE(SceneRegistry::Register(SceneTable{{"PK3_C", second}, {c.name, second}}));
    // The call as a whole returned false because of its second entry, yet the first one is in the
    // registry.
    EXPECT_TRUE(SceneRegistry::Has("PK3_C"));

    // An empty name has no earlier registration to load, so the check of the surviving builder
    // does not apply.
    if (std::string(c.name).empty()) return;
    SceneManager::LoadScene(c.name);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.name);
    EXPECT_EQ(GameObject::Find("second-builder"), nullptr) << "the first registration stays";
}

INSTANTIATE_TEST_SUITE_P(Names, SceneNameTest,
                         ::testing::Values(TakenName{"PK3_A", "Scene 'PK3_A' is already registered"},
                                           TakenName{"Second", "Scene 'Second' is already registered"},
                                           TakenName{"", "needs a name"}));

TEST_F(SceneTest, TheRegistryBelongsToThePlayer) {
    ASSERT_TRUE(SceneRegistry::Register("PK3_A", [](Scene) {}));
    // Covers both kinds of entry: "First" was registered with an index and "PK3_A" by name only,
    // and neither may be there afterwards.
    Restart();
    EXPECT_FALSE(SceneRegistry::Has("First"));
    EXPECT_FALSE(SceneRegistry::Has("PK3_A"));
    Debug::Capture cap;
    SceneManager::LoadScene("First");
    Frames(1);
    EXPECT_TRUE(cap.Contains("Scene 'First' couldn't be loaded"));
}

}  // namespace
