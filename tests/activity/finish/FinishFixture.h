#pragma once
// A run with the data store, the view service, the activity host, a child, the Loader and
// the finish scene registered; a three-round test game is the activity PK3_LLK_DRP, whose
// content set the loopback asset host serves.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/finish/NewActivityCompletedScene.h"
#include "activity/finish/NewActivityLevelCompleted.h"
#include "activity/finish/stage/ActivityCompletedController.h"
#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/CompanionVoice.h"
#include "core/bundles/BundleTestSupport.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"

namespace finishtest {

using namespace engine;
using namespace vandoria;

// The companion of the stage: counts what it is asked to do.
struct FakeCompanion : Behaviour, CompanionVoice {
    std::vector<AudioClipPtr> said;
    void Say(const AudioClipPtr& clip) override { said.push_back(clip); }
    bool IsSpeaking() const override { return false; }
};

// A game of three rounds that uses the host as the activities do.
class TestGame : public Behaviour {
public:
    void Start() override {
        ActivityManager* host = ActivityManager::instance;
        host->bar->SetInfo(3, false);
        host->LoadInfoIntelligenceSimulate(bundletest::ACTIVITY, false);
        host->InitAttemps(bundletest::ACTIVITY, false);
        host->PlayTimer();
    }
    void Answer(bool success) {
        ActivityManager* host = ActivityManager::instance;
        host->AddAttempt("UAC_RSGRA", "concept", success);
        if (success) host->bar->Increase();
        if (host->bar->Finish()) host->DisplayFinishView();
    }
};

class FinishTest : public bundletest::BundleHostTest {
protected:
    static constexpr int CHILD = 12;

    FinishTest() {
        Screen::SetResolution(240, 480);  // a phone
        vm = MakeViewManager();
        {
            AwakeBatch batch(*player);
            dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
            dm->debug = true;
            dm->debugLanguage = LANGUAGE::ES;
            dm->debugLanguageExt = LANGUAGE::EN;
        }
        ZukaChild child;
        child.childId = CHILD;
        child.coins = 10;
        dm->zukaUser.parent.children = {child};
        DataManager::SetZukaChildSet(std::to_string(CHILD));
        ChildrenManager::RefreshCurrentChild();

        host = ActivityHostBuilder::CreateHost();
        ActivityManager::queueAttempt = [this](const ZukaConceptAttemptDTO& a) { queued.push_back(a); };
        ActivityManager::downloadIntelligencesChild = [] {};
        Application::SetInternetReachability(NetworkReachability::NotReachable);

        NewActivityCompletedScene::Register();
        NewActivityCompletedScene::makeCompanion = [](Transform*) {
            StageCompanion made;
            made.model = GameObject::Create("Companion");
            made.voice = made.model->AddComponent<FakeCompanion>();
            return made;
        };
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                                [](Scene) { GameObject::Create("Game")->AddComponent<TestGame>(); });
        SceneManager::LoadScene(SceneName(SCENE::World));
        Frames(2);
    }

    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    static NewActivityLevelCompleted* FinishScreen() { return FindObjectOfType<NewActivityLevelCompleted>(); }
    static ActivityCompletedController* Stage() { return FindObjectOfType<ActivityCompletedController>(); }
    static FakeCompanion* Companion() { return FindObjectOfType<FakeCompanion>(); }
    static TestGame* Game() { return FindObjectOfType<TestGame>(); }
    int Balance() const { return dm->zukaUser.parent.children[0].coins; }
    IntelligenceData Progress() const {
        return ChildProgressFiles::LoadIntelligenceData("LIN", std::to_string(CHILD)).value_or(IntelligenceData());
    }

    // Launches the activity through the Loader and waits for its game.
    void Launch() {
        ActivityManager::activityToPlay = bundletest::ACTIVITY;
        vm->CallLoaderActivity();
        ASSERT_TRUE(StepUntil([] { return Game() != nullptr; })) << "the game never started";
        Step();
    }
    // Answers the three rounds (after `seconds` of play) and waits for the finish screen.
    void Finish(float seconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) Step();
        for (int i = 0; i < 3; ++i) Game()->Answer(true);
        ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; })) << "the finish screen never showed";
        Step();
    }
    // Opens the finish screen directly for the host's current state.
    void ShowScreen() {
        SceneManager::LoadScene(SceneName(SCENE::NewActivityCompleted));
        Frames(2);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 64 + 0.5f); ++i) Step();
    }

    ViewManager* vm = nullptr;
    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
    std::vector<ZukaConceptAttemptDTO> queued;
};

}  // namespace finishtest
