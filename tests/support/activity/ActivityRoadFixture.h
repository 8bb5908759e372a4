#pragma once
// An activity's whole road: the data store, the view service, the activity host, a child,
// the Loader with the loopback asset host serving the content set of PK3_LLK_DRP, the test
// game registered as that activity and the finish scene. Launch opens the game through the
// Loader; the answers are taps on the game's buttons through the input simulator.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/finish/NewActivityCompletedScene.h"
#include "activity/finish/NewActivityLevelCompleted.h"
#include "activity/finish/stage/ActivityCompletedController.h"
#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/CompanionVoice.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "core/bundles/BundleTestSupport.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/support/DataStoreFixture.h"
#include "support/LoopbackServer.h"
#include "support/activity/TestGame.h"

namespace activitysupport {

using namespace engine;
using namespace vandoria;

// The companion of the finish stage: counts what it is asked to say.
struct FakeCompanion : Behaviour, CompanionVoice {
    std::vector<AudioClipPtr> said;
    void Say(const AudioClipPtr& clip) override { said.push_back(clip); }
    bool IsSpeaking() const override { return false; }
};

class ActivityRoadTest : public bundletest::BundleHostTest {
protected:
    static constexpr int CHILD = 12;

    ActivityRoadTest() {
        Screen::SetResolution(240, 480);  // a phone
        vm = MakeViewManager();
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES, vandoria::LANGUAGE::EN);
        coretest::SetOneCurrentChild(*dm, CHILD, 10);

        host = ActivityHostBuilder::CreateHost();
        ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO& a) { OfflineLogs::AddLogAttempt(a); };
        ActivityManager::downloadIntelligencesChild = [] {};
        Application::SetInternetReachability(NetworkReachability::NotReachable);

        NewActivityCompletedScene::Register();
        NewActivityCompletedScene::makeCompanion = [](Transform*) {
            StageCompanion made;
            made.model = GameObject::Create("Companion");
            made.voice = made.model->AddComponent<FakeCompanion>();
            return made;
        };
        // The game's clips come from the activity's bundle.
        UseTestGameClips("", "pop", "pop");
        SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                                [](Scene) { BuildTestGameScene(); });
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

    // Launches the activity through the Loader and waits for its game. The game's pauses
    // after a congratulation are cut short so a road spends only the time its test needs.
    void Launch() {
        ActivityManager::activityToPlay = bundletest::ACTIVITY;
        vm->CallLoaderActivity();
        ASSERT_TRUE(StepUntil([] { return Game() != nullptr; })) << "the game never started";
        Step();
        Adopt();
    }
    // Takes the game on screen as the one being played, from now.
    void Adopt() {
        launched = Game();
        started = Time::time();
        launched->afterCongratSeconds = 0.0f;
        host->companionCongrats.clear();
    }
    // The loopback back end takes the game's attempts: the child logged in and online.
    void SendAttemptsToServer() {
        API::urlServer = server.baseUrl();
        dm->zukaUser.token = {"abc.def", "Bearer"};
        dm->gameObject()->AddComponent<API_Concept>();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        server.On("PUT", "/attempt", testsupport::CannedResponse(200, ""));
    }
    // A game's own launch from its portal: the code stored, the Loader's bundle road, the
    // game's scene. The game on screen, or none (a failure) when it never opened.
    template <class G>
    G* OpenGame(const std::string& code) {
        ActivityManager::activityToPlay = code;
        vm->CallLoaderActivity();
        if (!StepUntil([] { return FindObjectOfType<G>() != nullptr; })) {
            ADD_FAILURE() << "the game never opened; scene " << Active();
            return nullptr;
        }
        Step();
        host->companionCongrats.clear();
        return FindObjectOfType<G>();
    }
    // A finger's tap at a screen point.
    void Tap(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Step();
        InputSimulator::ReleaseFinger(0);
        Step();
    }
    // A tap at the centre of the button, as a finger does it.
    void Tap(Button* button) {
        ASSERT_TRUE(button) << "no button to tap";
        Tap(button->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    // A finger drag in `steps` moves, a frame each.
    void Drag(Vector2 from, Vector2 to, int steps = 8) {
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
        InputSimulator::ReleaseFinger(0);
        Step();
    }
    // Waits for the option on screen (the intro or the previous answer playing out).
    void UntilOption() {
        ASSERT_TRUE(Game()) << "no game on screen; scene " << Active();
        if (Game() != launched.get()) {  // played again from the finish screen: started anew
            Step();
            Adopt();
        }
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->RightButton() && Game()->canvasRaycaster->enabled(); }))
            << "no option to answer";
    }
    // Taps the right answer of the option on screen and waits until it has played out.
    void AnswerRight() {
        UntilOption();
        const size_t built = Game()->built.size();
        Tap(Game()->RightButton());
        StepUntil([&] { return ActivityManager::activityFinished || !Game() || Game()->built.size() > built; });
    }
    void AnswerWrong() {
        UntilOption();
        Tap(Game()->WrongButton());
    }
    // Answers every option right, the last one `seconds` after the launch, and waits for the
    // finish screen.
    void Finish(float seconds = 3.0f) {
        UntilOption();
        while (Game() && Game()->indexOpt < Game()->timesToWin) AnswerRight();
        UntilOption();
        // The last answer plays the right sound before the finish view.
        const float tail = Game()->correctSound->clip ? Game()->correctSound->clip->length : 0.0f;
        ASSERT_LT(Time::time() - started, seconds - tail) << "the rounds took longer than the play asked";
        StepUntil([&] { return Time::time() - started >= seconds - tail - 2.0f / 64.0f; }, 64 * 60);
        Tap(Game()->RightButton());
        ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }))
            << "the finish screen never showed; rounds won " << host->bar->winned << " of " << host->bar->toWin
            << ", scene " << Active();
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
    // The offline attempt queue.
    std::vector<ZukaConceptAttemptDTO>& queued = OfflineLogs::logsAttemps;
    Ref<TestGame> launched;
    float started = 0.0f;
};

}  // namespace activitysupport
