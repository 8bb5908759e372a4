// Everything the engine keeps belongs to a player: a new player starts from the defaults,
// with no reset written anywhere.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tween.h"

#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Builds on the plain gtest fixture because the test creates and ends its players itself. The
// server and the directories are members, so they outlive both players.
class FreshPlayerTest : public ::testing::Test {
protected:
    testsupport::TempDir firstData, secondData, resources;
    testsupport::LoopbackServer server;
};

TEST_F(FreshPlayerTest, ANewPlayerSeesNoneOfTheLastOnesState) {
    // The long delay keeps the request unanswered during the single short tick, so it is still in
    // flight when the first player ends.
    server.On("GET", "/slow", testsupport::CannedResponse(200, "late", "text/plain").WithDelay(10s));
    // These are declared outside the first player's block because its lambdas write to them and
    // the checks after its end read them.
    std::shared_ptr<WebRequestAsyncOperation> inFlight;
    int completions = 0;
    float tweened = 0.0f;
    int firstDraw = 0;
    {
        Player first;
        // Drawn before InitState(99) below, so it records the first value of the default seed for
        // comparison with the second player's first draw.
        firstDraw = Random::Range(0, 1 << 30);
        Application::SetPersistentDataPath(firstData.path());
        SceneRegistry::Register(0, "First", [](Scene) {});
        ASSERT_TRUE(SceneRegistry::Register("PK3_A", [](Scene) {}));
        Time::SetTimeScale(0.5f);
        PlayerPrefs::SetInt("stars", 3);
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        Resources::SetRoot(resources.path());
        Random::InitState(99);
        Tween::To<float>([&] { return tweened; }, [&](const float& x) { tweened = x; }, 10.0f, 10.0f);
        inFlight = WebRequest::Get(server.baseUrl() + "/slow")->Send();
        inFlight->OnCompleted([&](AsyncOperation&) { ++completions; });
        first.Tick(1.0f / 64.0f);
        // These checks make sure there is something to clean up: a tween that has started and a
        // request not yet done. Without them the later checks could pass with nothing left behind.
        ASSERT_GT(tweened, 0.0f);
        ASSERT_FALSE(inFlight->isDone());
        ASSERT_EQ(WebRequest::InFlight(), 1u);
    }
    // The player's end finished the transfer it had in flight and completed its operation.
    EXPECT_TRUE(inFlight->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(inFlight->webRequest()->error(), "Request aborted");

    Player second;
    // A directory of its own, so the preference lookup below does not read from the one the first
    // player used.
    Application::SetPersistentDataPath(secondData.path());
    EXPECT_FALSE(SceneRegistry::Has("First"));
    EXPECT_FALSE(SceneRegistry::Has("PK3_A"));
    EXPECT_EQ(SceneRegistry::sceneCountInBuildSettings(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("stars"));
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_NE(Resources::root(), resources.path());
    // Repeats the first player's draw with the same range. A generator carried over would continue
    // the sequence from seed 99 instead.
    EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw) << "the generator starts from its default seed";
    EXPECT_EQ(WebRequest::InFlight(), 0u);
    // A tween that outlived its player would move this value during the tick below, since it had
    // run for only a fraction of its 10 seconds.
    const float before = tweened;
    second.Tick(1.0f / 64.0f);
    EXPECT_EQ(tweened, before) << "the last player's tweens ended with it";
    // Still one: the operation completed when its player ended, and the second player's tick does
    // not complete it again.
    EXPECT_EQ(completions, 1);
}

}  // namespace
