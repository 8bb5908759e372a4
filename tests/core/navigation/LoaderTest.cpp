/*
 * Follows scene changes through the Loader scene, from the ViewManager call that starts them to
 * the moment the target scene is active. RunTo steps frames and records the label and exit button
 * in each, and the tests then read that record for order, percentages and waiting times. Plain
 * changes only load a scene, while activities and the musical house take the bundle road, which
 * may download first. Other tests cover cancelling, saving the account on leaving the world, and
 * targets that are not in the build. At 64 frames a second, the frame counts stand for time.
 */
#include "core/navigation/Loader.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveRetry.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/BundleTestSupport.h"

using namespace engine;
using namespace vandoria;
using bundletest::ACTIVITY;
using bundletest::ACTIVITY_BUNDLE;

namespace {

// Stands in the scene as the world manager and counts refresh requests, so a test can tell one
// cancel from two.
struct FakeWorld : Behaviour, WorldManagerLink {
    int refreshes = 0;
    void SetNeedRefreshWorld() override { ++refreshes; }
    void SetEnableVoices(bool) override {}
};

// What the Loader showed in one frame.
struct Shown {
    std::string label;
    bool exitVisible = false;
};

// Starts each test in the World scene with an ordinary house open and the pet view mode at "AR".
// Tests that leave the mode at "VR" therefore show that the Loader changed it.
class LoaderTest : public bundletest::BundleHostTest {
protected:
    LoaderTest() {
        vm = MakeViewManager();
        SceneManager::LoadScene(SceneName(SCENE::World));
        Frames(1);
        PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, 3);
        DataManager::SetModeViewPet("AR");
    }

    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    static Loader* TheLoader() { return FindObjectOfType<Loader>(); }

    // Steps until the active scene is `target`, recording what the Loader showed each frame.
    std::vector<Shown> RunTo(const std::string& target) {
        std::vector<Shown> shown;
        EXPECT_TRUE(StepUntil([&] {
            if (auto* loader = TheLoader()) {
                shown.push_back({loader->percentageText->text, loader->exitButton->activeSelf()});
            }
            return Active() == target;
        })) << "never reached "
            << target;
        return shown;
    }
    // Index of the first frame that showed `label`, or -1.
    static int FirstWith(const std::vector<Shown>& shown, const std::string& label) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].label == label) return static_cast<int>(i);
        return -1;
    }
    // Reads the number in front of the sign: atoi stops at '%', so "42%" gives 42. The final label
    // of the bundle road, " 100% ", ends in a space and would fail here, which is why callers look
    // for it by exact text.
    static int Percent(const std::string& label) {
        EXPECT_FALSE(label.empty());
        EXPECT_EQ(label.back(), '%') << label;
        return std::atoi(label.c_str());
    }

    ViewManager* vm = nullptr;
};

}  // namespace

TEST_F(LoaderTest, ActivityLaunchedFromTheWorldDownloadsItsSetAndOpensItsScene) {
    PendingActivity::activityToPlay = ACTIVITY;
    vm->CallLoaderActivity();
    // The target is only an intermediate name at first; once the download road has run, newScene
    // holds the activity itself.
    EXPECT_EQ(vm->newScene, "Synchronization");
    Frames(1);
    ASSERT_EQ(Active(), "Loader");

    const auto shown = RunTo(ACTIVITY);
    EXPECT_EQ(vm->newScene, ACTIVITY);
    EXPECT_EQ(RequestsFor(ACTIVITY_BUNDLE), 1);
    EXPECT_EQ(RequestsFor("sounds-letters-es.bundle"), 1);

    // The download percentage, 0 to 99 and never falling, with the exit button; then " 100% "
    // without it, and the scene 0.5 s + 1.5 s later.
    const int done = FirstWith(shown, " 100% ");
    // Guarantees that entry 1 exists and that the loop below checks at least one frame. Entry 0 is
    // left out of the percentage checks.
    ASSERT_GT(done, 1);
    int last = 0;
    for (int i = 1; i < done; ++i) {
        const int p = Percent(shown[i].label);
        EXPECT_GE(p, last);
        EXPECT_LE(p, 99);
        EXPECT_TRUE(shown[i].exitVisible);
        last = p;
    }
    EXPECT_EQ(Percent(shown[1].label), 0);
    EXPECT_FALSE(shown[done].exitVisible);
    // 0.5 s + 1.5 s is 2 s, or 128 frames, with two frames of slack for the steps at either end.
    EXPECT_NEAR(static_cast<int>(shown.size()) - done, 128, 2);

    ASSERT_TRUE(ABManager::instance);
    EXPECT_TRUE(ABManager::instance->processComplete);
    EXPECT_TRUE(ABManager::instance->GetAsset<Sprite>("rabbit"));
    EXPECT_FALSE(vm->needSynch);  // the bar reached 100
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::MODE_VIEW_PET), "VR");
    EXPECT_EQ(DataManager::MODE_VIEW_PET_APP, "VR");
}

TEST_F(LoaderTest, PlainChangeShowsTheLoadAboveNinetyFiveThenWaitsOneSecond) {
    vm->LoadScene(SCENE::MenuHouses);
    const auto shown = RunTo(SceneName(SCENE::MenuHouses));

    // This road writes "100%" without spaces, unlike the bundle road's " 100% ".
    const int full = FirstWith(shown, "100%");
    ASSERT_GT(full, 0);
    int during = 0;
    for (int i = 0; i < full; ++i) {
        if (shown[i].label.empty()) continue;  // before the load starts
        const int p = Percent(shown[i].label);
        EXPECT_GE(p, 95);
        EXPECT_LE(p, 99);
        EXPECT_FALSE(shown[i].exitVisible);
        ++during;
    }
    // Without this, a run whose labels were all empty would pass the loop unchecked.
    EXPECT_GT(during, 0);
    // One frame, then 1 s, then activation at the end of a frame.
    EXPECT_NEAR(static_cast<int>(shown.size()) - full, 66, 2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(DataManager::MODE_VIEW_PET_APP, "VR");
}

TEST_F(LoaderTest, PercentageColourFollowsTheGradient) {
    vm->LoadScene(SCENE::MenuHouses);
    Loader* loader = nullptr;
    // Stops at the first frame with a label, while the Loader still exists and its bar, colour and
    // text can be compared with each other.
    ASSERT_TRUE(StepUntil([&] {
        loader = TheLoader();
        return loader && !loader->percentageText->text.empty();
    }));
    const int p = Percent(loader->percentageText->text);
    // The gradient takes a position from 0 to 1, so a target of 95 is looked up at 0.95.
    const Color expected =
        loader->percentageGradient.Evaluate(static_cast<float>(loader->barProgress->targetAmount) / 100.0f);
    EXPECT_EQ(loader->percentageText->color, expected);
    EXPECT_EQ(Mathf::RoundToInt(loader->barProgress->targetAmount), p);
    // The Loader activates the next scene itself; if the bar did so too, the change would be
    // started twice.
    EXPECT_FALSE(loader->barProgress->loadSceneOnComplete);
}

TEST_F(LoaderTest, MusicalHouseTakesTheBundleRoadForAnyScene) {
    // The open house alone picks the road: the same LoadScene call with index 3 is a plain change.
    // There is nothing to download for this scene, yet the closing 2 s wait still applies.
    PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, Loader::MUSICAL_HOUSE_INDEX);
    vm->LoadScene(SCENE::MenuHouses);
    const auto shown = RunTo(SceneName(SCENE::MenuHouses));
    EXPECT_TRUE(log.Contains("<assetbundles> There is no bundle to load: MenuHouses"));
    const int done = FirstWith(shown, " 100% ");
    ASSERT_GE(done, 0);
    EXPECT_NEAR(static_cast<int>(shown.size()) - done, 128, 2);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(LoaderTest, ATapOnTheExitButtonCancelsFreesAndReturnsToTheWorld) {
    // Delays one of the two bundles by 3 s, which leaves a window where the other is ready and the
    // download is still running.
    Serve("sounds-letters-es.bundle",
          testsupport::CannedResponse(200, BundleBytes("sounds-letters-es.bundle"), "application/octet-stream")
              .WithDelay(std::chrono::milliseconds(3000)));
    auto* worldObject = GameObject::Create("WorldManager");
    // The change to the Loader scene would otherwise destroy the object before the cancel can
    // reach it.
    DontDestroyOnLoad(worldObject);
    auto* world = worldObject->AddComponent<FakeWorld>();
    DataManager::baseI18NLoaded = true;

    PendingActivity::activityToPlay = ACTIVITY;
    vm->CallLoaderActivity();
    // One bundle in, one outstanding: the cancel must both free what has arrived and stop what has
    // not.
    ASSERT_TRUE(StepUntil([] { return ABManager::instance && ABManager::instance->readyAssets.size() == 1; }));
    Loader* loader = TheLoader();
    ASSERT_TRUE(loader && loader->exitButton->activeSelf());

    // Tapped where a finger finds it.
    const Vector2 at = loader->exitButton->GetComponent<RectTransform>()->GetScreenRect().center();
    ASSERT_TRUE(Rect(0, 0, Screen::width(), Screen::height()).Contains(at)) << "the exit button is off the screen";
    // Press and release fall in separate frames, so the input code sees a finger go down and then
    // come up.
    InputSimulator::PressFinger(0, at);
    Frames(1);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(loader->exitButton->activeSelf());
    EXPECT_FALSE(loader->sloC);
    EXPECT_TRUE(ABManager::instance->cancelDownload);
    // The bundle that had already arrived is released, so its sprite can no longer be found.
    EXPECT_TRUE(ABManager::instance->readyAssets.empty());
    EXPECT_FALSE(ABManager::instance->GetAsset<Sprite>("rabbit"));
    EXPECT_EQ(world->refreshes, 1);
    EXPECT_FALSE(DataManager::baseI18NLoaded);
    loader->CancelDownload();  // nothing more once cancelled
    EXPECT_EQ(world->refreshes, 1);

    const std::string labelAtCancel = loader->percentageText->text;
    const auto shown = RunTo(SceneName(SCENE::World));
    // The label stays frozen after the cancel: neither the late bundle nor the wait for the world
    // may write to it.
    for (const auto& s : shown) EXPECT_EQ(s.label, labelAtCancel);
    EXPECT_NEAR(static_cast<int>(shown.size()), 128, 2);
    EXPECT_FALSE(ABManager::instance->processComplete);
}

TEST_F(LoaderTest, LeavingTheWorldSavesTheAccountOnceComingBackSavesNothing) {
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(DataManager::instance);
    const std::string saved = "<data><user> = SaveZukaUserData()";
    // Drops whatever was logged while the DataManager was set up, so the counts below cover scene
    // changes only.
    log.Clear();

    PendingActivity::activityToPlay = ACTIVITY;
    vm->CallLoaderActivity();
    RunTo(ACTIVITY);
    EXPECT_EQ(log.Count(saved), 1u);

    // This change starts outside the world, so the count stays at 1. The next one starts in the
    // world again and raises it to 2.
    vm->LoadScene(SceneName(SCENE::World));
    RunTo(SceneName(SCENE::World));
    EXPECT_EQ(log.Count(saved), 1u);

    vm->LoadScene(SCENE::MenuHouses);
    RunTo(SceneName(SCENE::MenuHouses));
    EXPECT_EQ(log.Count(saved), 2u);
}

TEST_F(LoaderTest, TargetOutsideTheBuildGoesBackInsteadOfWaiting) {
    for (bool bundleRoad : {false, true}) {
        SCOPED_TRACE(bundleRoad ? "through the bundle road" : "plain change");
        PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, bundleRoad ? Loader::MUSICAL_HOUSE_INDEX : 3);
        log.Clear();
        vm->LoadScene(std::string("NoSuchScene"));
        // World is already active when the change is asked for. Without first waiting for the
        // Loader, RunTo could find its target met before anything had happened.
        ASSERT_TRUE(StepUntil([] { return Active() == "Loader"; }));
        RunTo(SceneName(SCENE::World));
        EXPECT_TRUE(log.Contains("<loader> - Scene not in the build: NoSuchScene; back to World"));
    }
}

TEST_F(LoaderTest, AFailedSaveWhenLeavingTheWorldIsTriedAgainAndReported) {
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(DataManager::instance);
    const std::string accountFile = DataManager::instance->DIR_ROOT + "/zuka_user_data.json";
    std::filesystem::remove_all(accountFile);
    // A non-empty directory under the file's own name makes the write fail, and it cannot simply
    // be replaced by a file. The scene change must still go through.
    std::filesystem::create_directories(accountFile + "/blocked");
    log.Clear();
    vm->LoadScene(SCENE::MenuHouses);
    RunTo(SceneName(SCENE::MenuHouses));
    // Reported once, however many later attempts fail.
    EXPECT_EQ(log.Count("<loader> - Account not saved when leaving the world"), 1u);
    // Tried again in later frames until the file can be written.
    std::filesystem::remove_all(accountFile);
    // Allows up to 3 s, or 192 frames, for the next attempt to succeed.
    for (int i = 0; i < 64 * 3 && !std::filesystem::is_regular_file(accountFile); ++i) Frames(1);
    EXPECT_TRUE(std::filesystem::is_regular_file(accountFile));
    EXPECT_FALSE(engine::SaveRetry::Pending("account"));
}

TEST(SceneNamesTest, EveryIndexHasItsNameAndOthersAreUnknown) {
    const std::vector<std::string> names = {"LoginSignUpAccount",
                                            "MainApp",
                                            "MenuHouses",
                                            "Tutorial",
                                            "World",
                                            "Loader",
                                            "Synchronization",
                                            "NewActivityCompleted",
                                            "PetView",
                                            "PetView_BAK",
                                            "PetViewArCore",
                                            "PetViewArFallback",
                                            "PetViewArKit",
                                            "PetViewVR",
                                            "WorldAR"};
    // Ties the list to the enum: a scene added without a name here fails at this point, before the
    // loop could index past the end.
    ASSERT_EQ(names.size(), static_cast<size_t>(SCENE_COUNT));
    for (int i = 0; i < SCENE_COUNT; ++i) EXPECT_EQ(SceneName(static_cast<SCENE>(i)), names[i]);
    Debug::Capture log;
    // The first index past the end, 15, and the one below zero both give "unknown" instead of
    // reading outside the table.
    EXPECT_EQ(SceneName(static_cast<SCENE>(SCENE_COUNT)), "unknown");
    EXPECT_EQ(SceneName(static_cast<SCENE>(-1)), "unknown");
    EXPECT_TRUE(log.Contains("<scene> - No scene at index 15"));
}
