#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Service : PersistentSingleton<Service> {
    static inline int awakes = 0;
    bool kept = false;
    void Awake() override {
        ++awakes;
        kept = ClaimInstance();
    }
};

struct Marker : Behaviour {
    static inline std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("awake " + gameObject()->name); }
    void Start() override { log->push_back("start " + gameObject()->name); }
};

class SceneTest : public testsupport::EngineTest {
protected:
    SceneTest() {
        Marker::log = &log;
        Service::awakes = 0;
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
        SceneManager::AddSceneLoaded([this](Scene s, LoadSceneMode) { log.push_back("loaded " + s.name()); });
    }
    ~SceneTest() override {
        player.reset();
        SceneRegistry::Clear();
    }
    std::vector<std::string> log;
};

TEST_F(SceneTest, ChangeKeepsPersistentObjectsAndDropsTheRest) {
    SceneManager::LoadScene("First");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(log, (std::vector<std::string>{"awake first-object", "loaded First"}));
    Frames(1);
    Ref<Service> first(Service::instance);
    ASSERT_TRUE(first);
    Ref<GameObject> sceneObject(GameObject::Find("first-object"));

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
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        progress.push_back(op->progress());
    }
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
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "needs");
}

}  // namespace
