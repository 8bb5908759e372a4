/*
 * Runs the screen time counter through scene changes on a simulated player and checks the seconds
 * it stores for each child in PlayerPrefs. The fixture registers empty scenes, gives the data
 * store children 7 and 12, and starts the children service, which makes the timer ready. The tests
 * then load a scene, let seconds pass and read the stored count, which moves in World, PetHouse
 * and MenuHouses and stands still in Loader, MainApp and LoginSignUpAccount.
 */
#include "core/screentime/NuvixScreenTimer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::PlayerPrefs;

class NuvixScreenTimerTest : public testsupport::EngineTest {
protected:
    NuvixScreenTimerTest() {
        engine::Debug::SetLogEnabled(false);
        for (const char* name : {"MainApp", "Loader", "LoginSignUpAccount", "MenuHouses", "World", "PetHouse"})
            engine::SceneRegistry::Register(name, [](engine::Scene) {});
        auto* obj = engine::GameObject::Create("DataManager");
        {
            engine::AwakeBatch batch(*player);
            dm = obj->AddComponent<DataManager>();
            dm->debug = true;
            dm->debugLanguage = LANGUAGE::EN;
        }
        dm->zukaUser.token = {"t", "Bearer"};
        for (int id : {7, 12}) {
            ZukaChild child;
            child.childId = id;
            dm->zukaUser.parent.children.push_back(child);
        }
        // Child 7 is chosen before the children service is created, so the timer starts out on
        // that child's key.
        DataManager::SetZukaChildSet("7");
        engine::GameObject::Create("ChildrenManager")->AddComponent<ChildrenManager>();
        // The store's own timer, made ready by the children service when it starts.
        timer = dm->TIMER.get();
        NuvixScreenTimer::showWindowsTimeLimit = [this] { ++windows; };
        Frames(2);
        EXPECT_TRUE(timer->ready);
    }
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(1);
    }
    void Seconds(float s) { player->RunFor(s); }
    // The constant's text ends in LIMI, without a T, so child 7 is stored under USER_TIME_LIMI7.
    static int Stored(int child) { return PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT + std::to_string(child)); }
    static void Pick(const std::string& child) {
        DataManager::SetZukaChildSet(child);
        ChildrenManager::GetCurrentZukaChild();
    }

    DataManager* dm = nullptr;
    NuvixScreenTimer* timer = nullptr;
    int windows = 0;
};

TEST_F(NuvixScreenTimerTest, PlayingScenesCountAndTheOthersStop) {
    EXPECT_EQ(timer->PlayerPrefChildId(), "USER_TIME_LIMI7");
    Load("World");
    // The half second keeps the check away from a tick. It is also not carried over: 3.5 s here
    // and 2.5 s in PetHouse store 3 + 2 = 5, not 6.
    Seconds(3.5f);
    Load("Loader");
    Seconds(5.0f);
    EXPECT_EQ(Stored(7), 3);
    Load("PetHouse");
    Seconds(2.5f);
    EXPECT_EQ(Stored(7), 5);
    for (const char* scene : {"MainApp", "LoginSignUpAccount"}) {
        Load(scene);
        Seconds(3.0f);
        EXPECT_EQ(Stored(7), 5) << scene;
    }
}

TEST_F(NuvixScreenTimerTest, SwitchedOffNothingCounts) {
    // The value 2 under the bare key, with no child id, switches counting off, and the 40 already
    // stored stays.
    PlayerPrefs::SetInt(DataManager::USER_TIME_LIMIT, 2);
    PlayerPrefs::SetInt("USER_TIME_LIMI7", 40);
    Load("World");
    Seconds(3.0f);
    EXPECT_FALSE(timer->Counting());
    EXPECT_EQ(Stored(7), 40);
}

TEST_F(NuvixScreenTimerTest, TheLimitShowsOnlyBackInTheHousesMenu) {
    PlayerPrefs::SetInt("USER_TIME_LIMI7", 1799);
    Load("World");
    Seconds(1.5f);
    EXPECT_EQ(Stored(7), 1800);
    Seconds(10.0f);
    EXPECT_EQ(Stored(7), 1800);
    EXPECT_EQ(windows, 0);
    Load("MenuHouses");
    Seconds(1.5f);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(timer->Counting());

    // The gate gives more time: back to 0, counting again at the next scene.
    timer->Reset();
    EXPECT_EQ(Stored(7), 0);
    Seconds(2.0f);
    // Reset clears the count but does not restart it: two more seconds in the same menu still
    // leave 0.
    EXPECT_EQ(Stored(7), 0);
    Load("World");
    Seconds(2.5f);
    EXPECT_EQ(Stored(7), 2);
}

TEST_F(NuvixScreenTimerTest, TheCountFollowsTheChildPlaying) {
    Load("World");
    Seconds(3.5f);
    Pick("12");
    Seconds(4.0f);
    EXPECT_EQ(Stored(7), 3);
    EXPECT_EQ(Stored(12), 4);
    Pick("7");
    Load("MenuHouses");
    // Child 7 goes on from its own 3 seconds to 4, while child 12 keeps its 4.
    Seconds(1.5f);
    EXPECT_EQ(Stored(7), 4);
    EXPECT_EQ(Stored(12), 4);
}

}  // namespace
}  // namespace vandoria
