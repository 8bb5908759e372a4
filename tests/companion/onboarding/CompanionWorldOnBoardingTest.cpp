/*
 * Runs the companion's onboarding tutorial in a small built world and checks its script from the
 * first visit to the completed state. The fixture links fakes for the world and the passport book,
 * creates the data store, the views, a camera and a baked floor, and Companion then adds the
 * character that carries the tutorial. Tests step frames until a flag or a saved value changes,
 * and play the user by touching the passport button or calling SetStepOnboarding. Progress is
 * judged from the log, the fakes' records, and the values kept both in PlayerPrefs and in
 * DataManager's static fields.
 */
#include "companion/onboarding/CompanionWorldOnBoarding.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

#include "companion/camera/CharCamera.h"
#include "companion/hints/HintSystemManager.h"
#include "companion/hints/HintWorldLinks.h"
#include "companion/onboarding/OnboardingLinks.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/topbar/UIMain.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using vandoria::CompanionWorldOnBoarding;
using vandoria::DataManager;

namespace {

// One object stands behind three links, so the tutorial, the companion and the hints all see the
// same world. The slug and file data are set by the tests, while the registration and voice switch
// are recorded for them to read. World and navigation meshes are reported as ready from the start,
// so nothing waits for them.
struct FakeWorld : vandoria::OnboardingWorldLink, vandoria::CompanionWorldLink, vandoria::HintWorldLink {
    std::string slug = "LIN";
    std::string data;
    CompanionWorldOnBoarding* registered = nullptr;
    bool voices = false;
    std::string slugIntelligenceWorld() const override { return slug; }
    std::string worldDataIntelligence() const override { return data; }
    void SetCompanionWorldOnBoarding(CompanionWorldOnBoarding* t) override { registered = t; }
    void SetEnableVoices(bool enable) override { voices = enable; }
    bool worldCreated() const override { return true; }
    bool navMeshesCreated() const override { return true; }
};

// The world manager as the top bar finds it.
class WorldManagerProbe : public engine::Behaviour, public vandoria::WorldManagerLink {
public:
    void SetNeedRefreshWorld() override {}
    void SetEnableVoices(bool) override {}
};

// Writes each call down as text, arguments included, so a test can compare the whole sequence and
// its order with one list.
struct FakeBook : vandoria::PassportBookLink {
    std::vector<std::string> calls;
    void ResetAllStartsEmpty() override { calls.push_back("reset"); }
    void SetIconActivity(const engine::SpritePtr&) override { calls.push_back("icon"); }
    void SetColorCoverByIntelligence(const std::string& slug) override { calls.push_back("cover " + slug); }
    void AnimateStars(int from, int to) override {
        calls.push_back("stars " + std::to_string(from) + " " + std::to_string(to));
    }
};

// The linguistic world's corner the tutorial walks through: a baked floor at height 3.5
// under every marker, the data store in English, the view service with its top bar and its
// two highlights, and the fakes linked.
class OnboardingTest : public testsupport::EngineTest {
protected:
    static constexpr float kDt = 1.0f / 50.0f;

    OnboardingTest() {
        // The scene registry and the links are static and outlast a single test. They are set up
        // before any component is created, so that none can meet the state of an earlier test.
        engine::SceneRegistry::Clear();
        vandoria::RegisterBuildList();
        vandoria::OnboardingLinks::world = &world;
        vandoria::OnboardingLinks::passportBook = &book;
        vandoria::CompanionWorldLinks::world = &world;
        vandoria::HintWorldLinks::world = &world;
        {
            engine::AwakeBatch batch(*player);
            dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
            // The language is set inside the batch that adds the DataManager, so it is in place by
            // the time the batch closes.
            dm->debug = true;
            dm->debugLanguage = vandoria::LANGUAGE::EN;
        }
        GameObject* view = GameObject::Create("ViewManager");
        view->AddComponent<vandoria::ViewManager>();
        view->AddComponent<vandoria::SharedUI>();
        // The views get two frames before the top bar is looked up through the view manager below.
        Frames(2, kDt);
        auto& vm = *vandoria::ViewManager::instance;
        coinsFocus = GameObject::Create("focusCoins");
        passportFocus = GameObject::Create("focusPassport");
        // Both highlights start dark, so one found active later was lit by the tutorial.
        coinsFocus->SetActive(false);
        passportFocus->SetActive(false);
        vm.focusEffectCoins = coinsFocus;
        vm.focusEffectPassport = passportFocus;
        bar = vandoria::LinkOf<vandoria::UIMain>(vm.uIMain);
        if (bar) {
            for (auto* hand :
                 {&bar->uIHandTouchPassportButton, &bar->uIHandTouchPassport, &bar->uIHandMovePassportGridClose})
                *hand = GameObject::Create("hand", bar->transform())->AddComponent<vandoria::UIHandMove>();
        }
        GameObject::Create("WorldManager")->AddComponent<WorldManagerProbe>();
        {
            engine::AwakeBatch batch(*player);
            GameObject* cam = GameObject::Create("WorldCamera");
            cam->AddComponent<engine::Camera>()->orthographic = true;
            camera = cam->AddComponent<vandoria::CharCamera>();
        }

        GameObject* land = GameObject::Create("land");
        land->layer = 8;
        auto* surface = land->AddComponent<engine::NavMeshSurface>();
        // Only objects below `land` are baked, which keeps the other scene objects out of the
        // mesh.
        surface->collectObjects = engine::CollectObjects::Children;
        GameObject* g = GameObject::Create("ground", land);
        g->layer = 8;
        // The box top is at 3.4 + 0.1 = 3.5, the height at which the companion is placed. It
        // covers x from -11 to 5 and z from -2 to 22.
        g->transform()->SetPosition({-3, 3.4f, 10});
        g->AddComponent<engine::BoxCollider>()->size = {16, 0.2f, 24};
        EXPECT_TRUE(surface->BuildNavMesh());
    }
    // The links point at members of this fixture, so they are cleared before those members are
    // destroyed. The player is reset here, in the body, while `world` and `book` still exist; left
    // to the base class, the scene would be torn down after them.
    ~OnboardingTest() override {
        vandoria::OnboardingLinks::world = nullptr;
        vandoria::OnboardingLinks::passportBook = nullptr;
        vandoria::CompanionWorldLinks::world = nullptr;
        vandoria::HintWorldLinks::world = nullptr;
        player.reset();
        engine::SceneRegistry::Clear();
    }

    // The world companion with its hint system and the tutorial, standing at `at`.
    CompanionWorldOnBoarding* Companion(const Vector3& at = {0, 3.5f, 1}) {
        // The start tile is found by its tag and lies 0.6 behind the companion along z.
        GameObject* start = GameObject::Create("tile_start");
        start->tag = vandoria::CompanionWorldAgent::START_TILE_TAG;
        start->transform()->SetPosition(at - Vector3(0, 0, 0.6f));
        core = vandoria::BuildWorldCompanion();
        core->transform()->SetPosition(at);
        // The agent is added only after the companion has been moved to `at`, so it starts on the
        // baked floor there and not wherever the builder left the character.
        core->m_companionWorldAgent->AddNavMeshAgent();
        {
            // The hint system and its arrow are created together with the tutorial, in one batch,
            // since ActionTalkAndShow uses the arrow.
            engine::AwakeBatch batch(*player);
            auto* hints = core->gameObject()->AddComponent<vandoria::HintSystemManager>();
            hints->arrowHint3D = GameObject::Create("arrow")->transform();
            tutorial = core->gameObject()->AddComponent<CompanionWorldOnBoarding>();
        }
        return tutorial;
    }
    // Checks the condition before each frame and returns the time since the level was loaded, or
    // -1 when the limit runs out. Callers therefore assert a result above 0. A condition that
    // already holds costs no frame.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t <= seconds; t += kDt) {
            if (done()) return engine::Time::timeSinceLevelLoad();
            Frames(1, kDt);
        }
        return -1.0f;
    }
    // Compares x and z only. The marker must exist, because the result of Find is used directly.
    float FlatDistanceTo(const std::string& marker) const {
        const Vector3 a = core->transform()->position();
        const Vector3 b = GameObject::Find(marker)->transform()->position();
        return engine::Vector2(a.x - b.x, a.z - b.z).magnitude();
    }
    // The flag decides whether a touch on the passport button counts: the tutorial raises it when
    // it waits for the user and lowers it as soon as a step starts. It is read from a static
    // state, so no instance is needed.
    static bool CanTouch() { return CompanionWorldOnBoarding::state().canTouchPassportWinned; }
    // The top bar's passport button.
    void TouchPassportButton() { bar->DisplayPassports(); }

    FakeWorld world;
    FakeBook book;
    vandoria::CharCamera* camera = nullptr;
    DataManager* dm = nullptr;
    vandoria::UIMain* bar = nullptr;
    GameObject* coinsFocus = nullptr;
    GameObject* passportFocus = nullptr;
    vandoria::CompanionWorldCore* core = nullptr;
    CompanionWorldOnBoarding* tutorial = nullptr;
};

TEST_F(OnboardingTest, RunsOnlyInTheLinguisticWorldWhileNotCompleted) {
    struct Case {
        const char* name;
        int completed;
        const char* slug;
        const char* data;
        bool runs;
    };
    // The slug is used first and the file's text only when the slug is empty: "" with "LIN" runs,
    // but "MAT" with "LIN" does not. A completed child gets no tutorial even in the right world.
    const Case cases[] = {
        {"first visit", 0, "LIN", "", true},
        {"world file names the world", 0, "", "LIN", true},
        {"slug wins over the file", 0, "MAT", "LIN", false},
        {"another world", 0, "MAT", "", false},
        {"no world at all", 0, "", "", false},
        {"completed child", 1, "LIN", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the component is added, since the decision is made when the tutorial starts.
        DataManager::SetOnboardingCompleted(c.completed);
        world.slug = c.slug;
        world.data = c.data;
        // Cleared so that a registration from the case before cannot pass for one made now.
        world.registered = nullptr;
        engine::Debug::Capture log;
        GameObject* holder = GameObject::Create("companion");
        auto* t = holder->AddComponent<CompanionWorldOnBoarding>();
        Frames(1, kDt);
        EXPECT_EQ(GameObject::Find("coin1") != nullptr, c.runs);
        EXPECT_EQ(GameObject::Find("dummyPortalGame") != nullptr, c.runs);
        EXPECT_EQ(world.registered == t, c.runs);
        // The eleven clips are loaded only when the script runs; otherwise the list stays empty.
        EXPECT_EQ(t->onBoardingAudios.size(), c.runs ? 11u : 0u);
        EXPECT_EQ(log.Contains("<onboarding> = LaunchStep() 0 ONBOARDING_COMPLETED_APP 0"), c.runs);
        engine::Destroy(holder);
        // The markers are separate objects and outlive the holder. Left in place, they would make
        // the next case find "coin1" even when its tutorial does not run.
        for (const char* m : {"coin1", "coin2", "dummyPortalActivity", "dummyPrePortalGame", "dummyPortalGame"})
            if (GameObject* g = GameObject::Find(m)) engine::Destroy(g);
        // Gives the destroyed objects a frame to go before the next case searches by name.
        Frames(1, kDt);
    }
}

TEST_F(OnboardingTest, TalkShowsTheLineForItsClipAndReturnsOneSecondMore) {
    DataManager::SetOnboardingCompleted(1);  // no script running beside the calls
    Companion();
    Frames(2, kDt);
    auto* banner = dynamic_cast<vandoria::UICompanionMessage*>(vandoria::ViewManager::instance->bannerCompanion.get());
    ASSERT_NE(banner, nullptr);
    // The list is cut down to one clip, so that the second line spoken below has a text but no
    // clip.
    tutorial->onBoardingAudios = {
        engine::LoadAudioClip(CompanionWorldOnBoarding::AUDIO_FOLDER + "EN/companion_onboarding_hello")};
    ASSERT_TRUE(tutorial->onBoardingAudios[0]);
    const float length = tutorial->onBoardingAudios[0]->length;
    // The extra second is a pause after the clip: a clip of 2 seconds gives 3.
    EXPECT_FLOAT_EQ(tutorial->ActionTalk("companion_onboarding_hello"), length + 1);
    EXPECT_EQ(banner->textMessage->text, DataManager::GetTextCompanion("companion_onboarding_hello"));
    EXPECT_TRUE(banner->IsShowingMessage());
    // A line without its clip keeps the last clip's time; its text still shows.
    EXPECT_FLOAT_EQ(tutorial->ActionTalk("companion_onboarding_explore"), length + 1);
    EXPECT_EQ(banner->textMessage->text, DataManager::GetTextCompanion("companion_onboarding_explore"));

    GameObject* spot = GameObject::Create("spot");
    spot->transform()->SetPosition({-3, 3.5f, 8});
    EXPECT_FLOAT_EQ(tutorial->ActionTalkAndShow("companion_onboarding_hello", spot), length + 1);
    EXPECT_EQ(camera->objectToFollow.get(), spot);
    auto* hints = vandoria::HintSystemManager::instance;
    EXPECT_TRUE(hints->arrowHint3D->gameObject()->activeSelf());
    // The spot is at height 3.5 and the arrow hangs 1 above it.
    EXPECT_NEAR(hints->arrowHint3D->position().y, 4.5f, 1e-4f);
    // Runs 0.1 seconds past the returned time of length + 1, just enough for the arrow to be
    // hidden.
    player->RunFor(length + 1.1f, kDt);
    EXPECT_FALSE(hints->arrowHint3D->gameObject()->activeSelf()) << "hidden when the line ends";
}

TEST_F(OnboardingTest, FirstVisitPicksTheCoinsAndEndsInTheFirstPortal) {
    engine::Debug::Capture log;
    Companion();
    bool coinsLit = false;
    std::vector<std::string> shown;  // what the camera's quiet tours showed
    const float end = RunUntil(
        [&] {
            // Remembers that the highlight was on at some time, because it is off again before the
            // phase changes.
            coinsLit |= coinsFocus->activeSelf();
            GameObject* followed = camera->objectToFollow.get();
            // The check runs every frame and sees the same target many times, so repeats in a row
            // are stored once. Frames in which the camera follows the companion itself are left
            // out, which leaves only the places shown to the child.
            if (followed && followed != core->gameObject() && (shown.empty() || shown.back() != followed->name))
                shown.push_back(followed->name);
            return DataManager::ONBOARDING_PHASE_APP == 1;
        },
        90);
    // RunUntil gives -1 if the phase did not change within 90 seconds, and the checks below would
    // then describe an unfinished script.
    ASSERT_GT(end, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::ONBOARDING_PHASE, 0), 1);
    EXPECT_TRUE(coinsLit);
    EXPECT_FALSE(coinsFocus->activeSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"coin1", "dummyPortalActivity"}));
    std::vector<std::string> marks;
    // Keeps only the messages that begin with the tutorial's tag, in the order they were logged.
    for (const auto& e : log.entries())
        if (e.message.rfind("<onboarding>", 0) == 0) marks.push_back(e.message);
    // Comparing the whole list also shows that no step was started twice or out of turn.
    EXPECT_EQ(marks, (std::vector<std::string>{"<onboarding> = LaunchStep() 0 ONBOARDING_COMPLETED_APP 0",
                                               "<onboarding> - Welcome", "<onboarding> - Coins",
                                               "<onboarding> - Enter in portal activity"}));
    EXPECT_FALSE(CanTouch());
    // The phase is saved while the companion is still on its way, so it needs more time before its
    // position is checked.
    player->RunFor(6.0f, kDt);
    EXPECT_LT(FlatDistanceTo("dummyPortalActivity"), 0.5f) << "walked into the portal";
    // Reaching the first portal ends the first phase only; the tutorial counts as completed after
    // the passport steps.
    EXPECT_EQ(DataManager::ONBOARDING_COMPLETED_APP, 0);
}

TEST_F(OnboardingTest, PassportHandOffsCompleteTheTutorial) {
    // Has to be stored before Companion creates the tutorial, which reads it at the start and
    // resumes after the first activity instead of greeting again.
    PlayerPrefs::SetInt(DataManager::ONBOARDING_PHASE, 1);
    engine::Debug::Capture log;
    Companion();
    Frames(2, kDt);
    EXPECT_TRUE(log.Contains("<onboarding> - Celebrate firts activity"));
    // Companion placed the character at (0, 3.5, 1), so being this close to the portal means the
    // tutorial moved it.
    EXPECT_LT(FlatDistanceTo("dummyPortalActivity"), 0.05f) << "put back at the portal";

    // The passport button before step 1 raised the flag: nothing.
    TouchPassportButton();
    player->RunFor(1.0f, kDt);
    EXPECT_FALSE(log.Contains("<onboarding> = Go to step 2"));
    // An empty record shows that the early touch did not even prepare the passport.
    EXPECT_TRUE(book.calls.empty());

    // The flag goes up once the tutorial is ready for the button, together with the highlight and
    // the hand that point to it.
    ASSERT_GT(RunUntil([&] { return CanTouch(); }, 10), 0.0f);
    EXPECT_TRUE(passportFocus->activeSelf());
    EXPECT_TRUE(bar->uIHandTouchPassportButton->showed);
    const Vector3 portal = GameObject::Find("dummyPortalActivity")->transform()->position();
    EXPECT_NEAR(core->transform()->position().x, portal.x + 2, 0.3f) << "stepped out along +x";

    // A double touch starts one step.
    TouchPassportButton();
    TouchPassportButton();
    // The first touch lowers the flag at once, so the second finds it down and is ignored.
    EXPECT_EQ(log.Count("<onboarding> - Passport button touched, display passport 3D"), 1u);
    EXPECT_FALSE(CanTouch());
    EXPECT_FALSE(passportFocus->activeSelf());
    // The passport is cleared and dressed for the world in the same call; the stars are not yet in
    // the list because they follow a moment later.
    EXPECT_EQ(book.calls, (std::vector<std::string>{"reset", "icon", "cover LIN"}));
    player->RunFor(0.35f, kDt);
    // With no progress saved the stars run from 0 to 0, but the call is still made.
    EXPECT_EQ(book.calls.back(), "stars 0 0") << "no progress yet";
    EXPECT_FALSE(CanTouch()) << "while the passport is explained";
    // The flag rises a second time when the explanation is over, now for the 3D passport, which
    // has a hand of its own.
    ASSERT_GT(RunUntil([&] { return CanTouch(); }, 30), 0.0f);
    EXPECT_TRUE(bar->uIHandTouchPassport->showed);

    // The 3D passport.
    tutorial->SetStepOnboarding(3);
    // SetStepOnboarding stands for the user's touch on the passport; the frame lets the new step
    // run.
    Frames(1, kDt);
    EXPECT_TRUE(log.Contains("<onboarding> - Passport 3D touch, hide passport 3D and display grid"));
    EXPECT_FALSE(CanTouch());
    EXPECT_TRUE(bar->uIHandMovePassportGridClose->showed);

    // The grid closed.
    tutorial->SetStepOnboarding(4);
    // The closing step speaks its lines before it marks the tutorial completed, hence the long
    // limit.
    ASSERT_GT(RunUntil([&] { return DataManager::ONBOARDING_COMPLETED_APP == 1; }, 60), 0.0f);
    EXPECT_TRUE(log.Contains("<onboarding> - Need close Grid"));
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::ONBOARDING_COMPLETED, 0), 1);
    // Completion is saved first and the hint flags about two seconds after it. Reading 0 here
    // fixes that order.
    EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, 0) << "two seconds later";
    // Just past the two-second delay, so the checks below see the late values.
    player->RunFor(2.1f, kDt);
    // Completing the tutorial leaves the phase at 1; it is not reset or advanced.
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::ONBOARDING_PHASE, 0), 1);
    EXPECT_EQ(DataManager::ONBOARDING_PHASE_APP, 1);
    // Both hub hints are marked as done, in the saved preferences and in the static copies checked
    // next.
    for (const std::string& key : {DataManager::HINT_TOUCH_HUB, DataManager::HINT_DRAG_HUB})
        EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1) << key;
    EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, 1);
    EXPECT_EQ(DataManager::HINT_DRAG_HUB_APP, 1);
    EXPECT_FALSE(bar->btSkipTutorial->activeSelf());
    player->RunFor(5.0f, kDt);
    // The companion finishes by walking into the game portal, not the activity portal of the first
    // phase.
    EXPECT_LT(FlatDistanceTo("dummyPortalGame"), 0.5f);

    // From now on a step only hands the companion back.
    tutorial->SetStepOnboarding(2);
    // The step number no longer matters: the call logs that the tutorial is complete, starts no
    // passport step, and leaves the voices on and the agent enabled.
    EXPECT_TRUE(log.Contains("<onboarding> = Onboarding is ready completed"));
    EXPECT_TRUE(world.voices);
    EXPECT_TRUE(core->m_companionWorldAgent->AgentEnabled());
}

}  // namespace
