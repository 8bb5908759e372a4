/*
 * Checks that loading screens show their scenery templates one after another, also across
 * restarts. The manager reads the JSON templates of a folder, picks one by the index stored under
 * "loading_order", builds it as its only child and stores the index for the next screen. Broken
 * templates are passed over with a log entry. The tests write their own templates into a temporary
 * resource root and build one manager per screen.
 */
#include "startup/loading/LoadingCompanionManager.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "startup/loading/LoadingCompanionEvent.h"
#include "startup/loading/LoadingDogRun.h"
#include "startup/loading/RotateOrbit.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class LoadingCompanionManagerTest : public testsupport::EngineTest {
protected:
    LoadingCompanionManagerTest() {
        folder_ = data.path() + "/res/" + LoadingCompanionManager::FOLDER + "/";
        std::filesystem::create_directories(folder_);
        // Resource paths resolve under this root, so the manager sees only the templates a test
        // writes.
        engine::Resources::SetRoot(data.path() + "/res");
    }
    void Write(const std::string& name, const std::string& body) { std::ofstream(folder_ + name + ".json") << body; }
    void Scenery(const std::string& name) { Write(name, R"({"prefab": "loading_scenery"})"); }
    // One loading screen; the name of the scenery it shows ("" for none).
    std::string Show() {
        // There is no batch here, so the component wakes inside AddComponent and its scenery is
        // already a child on the next line.
        auto* m = GameObject::Create("LoadingCompanionManager")->AddComponent<LoadingCompanionManager>();
        auto* root = m->transform();
        std::string shown = root->childCount() == 1 ? root->GetChild(0)->gameObject()->name : "";
        EXPECT_LE(root->childCount(), 1);
        // The object goes away at once, so no manager from an earlier screen is left when the next
        // one is shown.
        engine::DestroyImmediate(m->gameObject());
        return shown;
    }

    std::string folder_;
};

TEST_F(LoadingCompanionManagerTest, SuccessiveScreensShowTheTemplatesInTurnAcrossRuns) {
    // Written out of order on purpose: the turn follows the names, not the order of writing.
    for (const char* n : {"b_second", "a_first", "c_third"}) Scenery(n);
    EXPECT_EQ(Show(), "a_first");
    // The stored number is the index of the next template, not of the one on screen.
    EXPECT_EQ(PlayerPrefs::GetInt("loading_order", -1), 1);
    EXPECT_EQ(Show(), "b_second");
    // The preferences have to be saved before the restart, or the turn would begin again. The
    // resource root is set anew afterwards as well.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    engine::Resources::SetRoot(data.path() + "/res");
    EXPECT_EQ(Show(), "c_third");
    // After index 2 of three templates the order wraps to 0.
    EXPECT_EQ(PlayerPrefs::GetInt("loading_order", -1), 0);
    EXPECT_EQ(Show(), "a_first");
}

TEST_F(LoadingCompanionManagerTest, StoredOrderOutOfRangeOrDamagedStartsAtTheFirst) {
    Scenery("a_first");
    Scenery("b_second");
    // With two templates only 0 and 1 are valid, so 2 is the first value past the end. Negative
    // values, down to the smallest int, must not reach the list as an index.
    for (int stored : {2, 7, -1, std::numeric_limits<int>::min()}) {
        PlayerPrefs::SetInt("loading_order", stored);
        EXPECT_EQ(Show(), "a_first") << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("loading_order", -1), 1) << stored;
    }
    // A value of the wrong type reads as no order at all.
    PlayerPrefs::SetString("loading_order", "junk");
    EXPECT_EQ(Show(), "a_first");
}

TEST_F(LoadingCompanionManagerTest, UnreadableOrUnbuildableTemplatesAreSkippedWithALog) {
    Scenery("a_first");
    Write("b_broken", "{not json");
    Write("c_nobuilder", R"({"prefab": "no_such_builder"})");
    Scenery("d_last");
    engine::Debug::Capture log;
    EXPECT_EQ(Show(), "a_first");
    EXPECT_TRUE(log.Contains("Skipped scenery template UI/Loading/LoadingEvents/b_broken"));
    // The second readable template makes nothing: the screen shows the next one.
    EXPECT_EQ(Show(), "d_last");
    EXPECT_TRUE(log.Contains("no_such_builder"));
    // The broken file never enters the list, which leaves a_first, c_nobuilder and d_last. The
    // second screen starts at index 1, moves on to d_last at index 2, and the next index wraps to
    // 0.
    EXPECT_EQ(PlayerPrefs::GetInt("loading_order", -1), 0);
}

TEST_F(LoadingCompanionManagerTest, AnEmptyOrMissingFolderShowsNothingAndKeepsTheOrder) {
    PlayerPrefs::SetInt("loading_order", 4);
    engine::Debug::Capture log;
    EXPECT_EQ(Show(), "");
    EXPECT_TRUE(log.Contains("No scenery templates"));
    // The order stays at 4, though that is out of range for most folders: with nothing to show
    // there is no turn to count.
    EXPECT_EQ(PlayerPrefs::GetInt("loading_order", -1), 4);
    std::filesystem::remove_all(folder_);
    EXPECT_EQ(Show(), "");
}

TEST_F(LoadingCompanionManagerTest, ATemplateBuildsItsSceneryWithBoundedValues) {
    // Three values lie outside their range: a colour channel of 2, a negative lap time and a
    // coordinate of 1e30. They are pulled into range and the template is still built.
    Write("a", R"({"prefab": "loading_scenery", "cameraBgColor": [0.2, 0.4, 2, 1],
        "dog": {"lapTime": -5, "path": [[1, 0, 0], [0, 0, 1e30], [-1, 0, 0]]},
        "orbit": {"timeAnimation": 4, "rotationVector": [0, 1, 0]}})");
    auto* m = GameObject::Create("Manager")->AddComponent<LoadingCompanionManager>();
    ASSERT_EQ(m->events.size(), 1u);
    GameObject* scenery = m->transform()->GetChild(0)->gameObject();
    auto* event = scenery->GetComponent<LoadingCompanionEvent>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->cameraBgColor, engine::Color(0.2f, 0.4f, 1.0f, 1.0f));
    auto* dog = scenery->GetComponentInChildren<LoadingDogRun>();
    ASSERT_NE(dog, nullptr);
    EXPECT_GT(dog->lapTime, 0.0f);
    ASSERT_EQ(dog->path.size(), 3u);
    // One extreme coordinate does not drop its point: all three remain, with this one limited to
    // 1000.
    EXPECT_LE(dog->path[1]->localPosition.z, 1000.0f);
    auto* orbit = scenery->GetComponentInChildren<RotateOrbit>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->timeAnimation, 4.0f);
    EXPECT_EQ(orbit->rotationVector, engine::Vector3(0, 1, 0));
}

TEST_F(LoadingCompanionManagerTest, TheShippedTemplatesAllBuild) {
    // An empty root leads back to the resources shipped with the application.
    engine::Resources::SetRoot("");
    auto events = LoadingCompanionManager::LoadEvents(LoadingCompanionManager::FOLDER);
    ASSERT_GE(events.size(), 2u);
    // The builders must be registered before Instantiate can find them by name; here no manager
    // has woken to do it.
    LoadingCompanionManager::RegisterTemplates();
    for (const auto& e : events) EXPECT_NE(engine::ObjectTemplates::Instantiate(*e), nullptr) << e->name;
}

}  // namespace
}  // namespace vandoria
