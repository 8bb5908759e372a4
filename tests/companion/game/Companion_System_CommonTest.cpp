/*
 * Drives the companion that games use for spoken instructions, banner messages, scores and the
 * closing congratulation. The fixture builds a data store with one child, a view manager, an
 * activity host with coins and a game object whose audio source the companion picks up. Tests load
 * clips through PrepareInstructions, from a locator or from the asset bundle of the current
 * language, and then observe the source, the banner and the host. SaveScore passes through the
 * host's coins, and ShowCongratsView turns them into the child's balance after a pause.
 */
#include "companion/game/Companion_System_Common.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "companion/game/VFSClipLocator.h"
#include "core/bundles/ABManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/support/DataStoreFixture.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "ui/SharedUI.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {
namespace {

engine::AudioClipPtr Clip(const std::string& name, int frames = 64) {
    auto clip = engine::AudioClip::Create(name, frames, 1, 64);  // frames / 64 seconds
    return clip;
}

// A game's locator over a fixed set of clips; counts its lookups.
class FakeLocator : public ClipLocator {
public:
    std::map<std::string, engine::AudioClipPtr> clips;
    int lookups = 0;
    engine::AudioClipPtr GetAudioClip(const std::string& name, bool hideErrors) override {
        ++lookups;
        // The companion must leave error reporting on, so that a clip that is not found gets
        // logged.
        EXPECT_FALSE(hideErrors);
        auto it = clips.find(name);
        // A null clip stands for a name that is not found; find is used so that a lookup does not
        // add an entry to the map.
        return it == clips.end() ? nullptr : it->second;
    }
};

class Companion_System_CommonTest : public testsupport::EngineTest {
protected:
    // Builds everything before the companion, because the companion takes its source from its own
    // object. The child starts with 10 coins, the base of the balance checked later.
    Companion_System_CommonTest() {
        engine::SceneRegistry::Clear();
        RegisterBuildList();
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::ES);
        coretest::SetOneCurrentChild(*dm, 12, 10);

        engine::GameObject* view = engine::GameObject::Create("ViewManager");
        view->AddComponent<ViewManager>();
        view->AddComponent<SharedUI>();

        engine::GameObject* hostObject = engine::GameObject::Create("ActivityManager");
        host = hostObject->AddComponent<ActivityManager>();
        host->coins = engine::Ref<Coins>(hostObject->AddComponent<Coins>());
        host->audioCompanion = engine::Ref<engine::AudioSource>(hostObject->AddComponent<engine::AudioSource>());
        // With a single clip in the list, whichever one is picked has a known name.
        host->companionCongrats = {Clip("companion_great")};
        ActivityManager::isGame = true;
        ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO&) {};
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

        engine::GameObject* game = engine::GameObject::Create("Game");
        source = game->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        companion = game->AddComponent<Companion_System_Common>();
        // Lets the new components start before the test body uses them.
        Frames(2);
    }
    ~Companion_System_CommonTest() override {
        // The player is torn down first, while the scene list is still registered.
        player.reset();
        engine::SceneRegistry::Clear();
    }

    // Needs a live ViewManager; the result is null if the banner is of another type.
    UICompanionMessage* Banner() const {
        return dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    }
    int Balance() const { return dm->zukaUser.parent.children[0].coins; }
    // Names in list order, so comparing against it checks the order of loading as well as the
    // content.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (const auto& c : companion->instructionsCompanion) names.push_back(c->name);
        return names;
    }

    DataManager* dm = nullptr;
    ActivityManager* host = nullptr;
    engine::AudioSource* source = nullptr;
    Companion_System_Common* companion = nullptr;
};

TEST_F(Companion_System_CommonTest, TakesTheSourceOfItsOwnObject) { EXPECT_EQ(companion->audioSource.get(), source); }

TEST_F(Companion_System_CommonTest, InstructionsComeFromTheLocatorWithOrWithoutABundleManager) {
    FakeLocator vfs;
    vfs.clips = {{"run_start", Clip("run_start")}, {"run_jump", Clip("run_jump")}};
    for (bool withManager : {false, true}) {
        SCOPED_TRACE(withManager ? "with a bundle manager" : "without a bundle manager");
        engine::GameObject* ab = nullptr;
        if (withManager) {
            ab = engine::GameObject::Create("ABManager");
            ab->AddComponent<ABManager>();
            ASSERT_TRUE(ABManager::instance);
        }
        // PrepareInstructions appends, so without this the second pass would hold four clips
        // instead of two.
        companion->instructionsCompanion.clear();
        engine::Debug::Capture log;
        companion->PrepareInstructions({"run_start", "missing", "run_jump"}, "scenes/game/x/sounds", &vfs);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"run_start", "run_jump"}));
        EXPECT_TRUE(log.Contains("=== Audio Found : run_start"));
        EXPECT_TRUE(log.Contains("=== Audio Found : run_jump"));
        EXPECT_TRUE(log.Contains("=== Audio NOT Found : missing"));
        // The manager must be gone at once, so that no later code finds its static instance.
        if (ab) engine::DestroyImmediate(ab);
    }
}

// The game's own asset locator behind the companion's clip finder.
TEST_F(Companion_System_CommonTest, AGamesAssetLocatorServesTheInstructions) {
    // Two search folders, which is the count the error message below reports as "domains 2".
    VFS vfs("Companion/Sounds/Hints/ES/", "Companion/Sounds/Effects/");
    VFSClipLocator locator(vfs);
    engine::Debug::Capture log;
    companion->PrepareInstructions({"success", "missing", "wrong"}, "", &locator);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"success", "wrong"}));
    EXPECT_TRUE(log.Contains("<VFS> Error [missing] not found at domains 2\nCompanion/Sounds/Hints/ES/missing\n"));
    EXPECT_TRUE(log.Contains("=== Audio NOT Found : missing"));
}

TEST_F(Companion_System_CommonTest, WithoutLocatorTheBundleOfTheLanguageServesOrEveryNameIsReportedMissing) {
    {
        engine::Debug::Capture log;
        companion->PrepareInstructions({"a", "b"}, "scenes/game/x/sounds", nullptr);
        EXPECT_TRUE(companion->instructionsCompanion.empty());
        EXPECT_EQ(log.Count("=== Audio NOT Found : "), 2u) << "nothing can serve: said, not silent";
        EXPECT_TRUE(log.Contains("No asset locator and no asset-bundle manager for scenes/game/x/sounds"));
    }
    auto* ab = engine::GameObject::Create("ABManager")->AddComponent<ABManager>();
    // Filling the ready assets by hand makes the bundles available without loading them. The key
    // is the folder followed by the language code in lower case.
    ab->readyAssets["scenes/game/x/sounds/es"] = {engine::Asset(Clip("a"))};
    ab->readyAssets["scenes/game/x/sounds/en"] = {engine::Asset(Clip("b"))};
    DataManager::lang = LANGUAGE::ES;
    // Clip "b" exists in the English bundle alone, so its absence shows that there is no fallback
    // to another language.
    companion->PrepareInstructions({"a", "b"}, "scenes/game/x/sounds", nullptr);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"a"}) << "Spanish bundle only";
    companion->PrepareInstructions({}, "scenes/game/x/sounds", nullptr);
    companion->PrepareInstructions({"a"}, "scenes/game/x/sounds", nullptr);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"a", "a"})) << "appended, never cleared";
}

TEST_F(Companion_System_CommonTest, MessageShowsTheTextAndPlaysOnlyALoadedClip) {
    FakeLocator vfs;
    vfs.clips = {{"run_start", Clip("run_start")}, {"run_jump", Clip("run_jump")}};
    companion->PrepareInstructions({"run_start", "run_jump"}, "", &vfs);

    // A name without a clip still shows its text on the banner; just the sound is left out.
    companion->Message("not_loaded", 3);
    EXPECT_EQ(Banner()->textMessage->text, DataManager::GetTextActivities("not_loaded"));
    EXPECT_TRUE(Banner()->msgDisplayed);
    EXPECT_FALSE(source->isPlaying());

    companion->Message("run_start", 3);
    companion->Message("run_jump", 3);
    ASSERT_EQ(source->oneShots().size(), 1u) << "the second clip cuts the first off";
    EXPECT_EQ(source->oneShots()[0].clip->name, "run_jump");
    EXPECT_EQ(Banner()->textMessage->text, DataManager::GetTextActivities("run_jump"));

    // Five seconds outlast both the one-second clip and the three-second banner.
    player->RunFor(5.0f, 1.0f / 64.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Banner()->msgDisplayed) << "hidden after its duration";
}

TEST_F(Companion_System_CommonTest, MessageRandomPicksFromTheListAndIgnoresAnEmptyOne) {
    FakeLocator vfs;
    vfs.clips = {{"only", Clip("only")}};
    companion->PrepareInstructions({"only"}, "", &vfs);
    // An empty list offers nothing to pick from and must leave both the source and the banner
    // untouched.
    companion->MessageRandom({}, 2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Banner()->msgDisplayed);
    // One entry makes the random pick certain.
    companion->MessageRandom({"only"}, 2);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].clip->name, "only");
}

TEST_F(Companion_System_CommonTest, ScoreOfZeroOrLessKeepsTheCoinsOfTheActivity) {
    // Stands for coins already earned during play. Scores of 0 and -3 leave the 5 alone, while 8
    // replaces it and is not added to it, which would give 13.
    host->coins->coinsWonByPlay = 5;
    for (int score : {0, -3}) {
        companion->SaveScore(score);
        EXPECT_EQ(host->coins->coinsWonByPlay, 5) << score;
    }
    companion->SaveScore(8);
    EXPECT_EQ(host->coins->coinsWonByPlay, 8);
}

TEST_F(Companion_System_CommonTest, CongratsViewTwiceFinishesAndPaysOnce) {
    // A game object that outlives the finish scene's load, so the second call reaches the host.
    engine::DontDestroyOnLoad(companion->gameObject());
    companion->SaveScore(7);
    engine::Debug::Capture log;
    companion->ShowCongratsView();
    EXPECT_TRUE(host->audioCompanion->isPlaying());
    EXPECT_EQ(host->audioCompanion->clip->name, "companion_great");
    player->RunFor(1.0f, 1.0f / 64.0f);
    companion->ShowCongratsView();
    EXPECT_FALSE(ActivityManager::activityFinished) << "2 s pause";
    // This reaches 2.25 s: past the end of the first call's pause at 2 s, but before the second
    // call's at 3 s.
    player->RunFor(1.25f, 1.0f / 64.0f);
    EXPECT_TRUE(ActivityManager::activityFinished);
    // The starting 10 coins plus the score of 7.
    EXPECT_EQ(Balance(), 17);
    // Now at 3.75 s, so the second call's pause has run out as well and its finish has been
    // refused.
    player->RunFor(1.5f, 1.0f / 64.0f);
    EXPECT_EQ(Balance(), 17) << "the second finish is ignored";
    EXPECT_EQ(log.Count("Finish view already shown"), 1u);
}

TEST_F(Companion_System_CommonTest, WithoutHostOrBannerNothingBreaks) {
    // Destroyed immediately, so the static instances are already empty when the calls below are
    // made.
    engine::DestroyImmediate(host->gameObject());
    engine::DestroyImmediate(ViewManager::instance->gameObject());
    ASSERT_FALSE(ActivityManager::instance);
    companion->Message("x", 1);
    companion->ShowCongratsView();
    companion->SaveScore(3);
    // Longer than the two-second pause, so the delayed part of ShowCongratsView also runs without
    // a host.
    player->RunFor(2.5f, 1.0f / 64.0f);
    SUCCEED();
}

}  // namespace
}  // namespace vandoria
