// The citizens' recordings over loopback: admission, the cache, failures and the worker.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/scene/WorkerPool.h"

#include "companion/citizens/CitizensFixture.h"
#include "companion/citizens/voice/AsyncExec.h"
#include "support/LoopbackServer.h"

using engine::GameObject;
using vandoria::AINPC;

namespace companiontest {
namespace {

namespace fs = std::filesystem;

class CitizenVoicesTest : public CitizensTest {
protected:
    void SetUp() override {
        // The address must point at the loopback server before a citizen is spawned, since
        // citizens begin loading by themselves.
        AINPC::soundsFolderURL = server.baseUrl() + "/Resources/NPC+Sounds/";
        // The delay of 150 ms keeps downloads running long enough for a test to see occupied slots
        // and to destroy a citizen in the middle of a load.
        for (const char* p : {"hello", "nuvix_lets_play", "npc_pool_1"})
            server.On(
                "GET", std::string("/Resources/NPC+Sounds/EN/") + p + ".mp3",
                testsupport::CannedResponse(200, Mp3("EN", p), "audio/mpeg").WithDelay(std::chrono::milliseconds(150)));
        Companion({3, 0, 3}, true);
    }
    static bool Loaded(const AINPC* npc, size_t i) {
        if (!npc || i >= npc->clips.size()) return false;
        auto it = npc->clips[i]->clips.find("EN");
        // An entry with a null clip is the mark of a load in progress, so finding the key is not
        // enough.
        return it != npc->clips[i]->clips.end() && it->second;
    }
    std::string Cache(const std::string& file) const { return AINPC::CacheFolder() + file; }

    testsupport::LoopbackServer server;
};

TEST_F(CitizenVoicesTest, TwoLoadsAtATimeEachPhraseOnceThenCachedAndVoiced) {
    Spawn({Placed("baker", {4, 0, 3}, {"hello", "nuvix_lets_play", "npc_pool_1"})});
    AINPC* npc = Npc("baker");
    ASSERT_NE(npc, nullptr);
    // Stops while the first two answers are still held back, so both slots are occupied when the
    // counter is read.
    ASSERT_TRUE(Until([&] { return server.requests().size() >= 2; }));
    EXPECT_EQ(AINPC::counter, 2);
    EXPECT_EQ(server.requests().size(), 2u) << "the third phrase waits for a slot";
    EXPECT_FALSE(npc->clips[2]->clips.contains("EN")) << "and is not marked";

    // As slots become free the third phrase gets its turn; when all three are loaded the counter
    // must be back at zero.
    ASSERT_TRUE(Until([&] { return Loaded(npc, 0) && Loaded(npc, 1) && Loaded(npc, 2); }));
    EXPECT_EQ(AINPC::counter, 0);
    std::vector<std::string> paths;
    for (const auto& r : server.requests()) paths.push_back(r.path);
    EXPECT_EQ(paths.size(), 3u) << "no phrase loaded twice";
    EXPECT_TRUE(fs::exists(Cache("hello_EN.mp3")));
    // The voice job brings every clip's peak to exactly 1.
    for (size_t i = 0; i < 3; ++i) {
        float peak = 0.0f;
        // The largest absolute sample is the peak, and it is compared exactly, without a
        // tolerance.
        for (float v : npc->clips[i]->clips["EN"]->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_EQ(peak, 1.0f) << i;
    }

    // A second citizen asking for the same phrases finds them in the cache.
    server.ClearRequests();
    engine::Destroy(npc->gameObject());
    player->Tick(kDt);
    Spawn({Placed("cook", {2, 0, 3}, {"hello"})});
    AINPC* cook = Npc("cook");
    ASSERT_NE(cook, nullptr);
    ASSERT_TRUE(Until([&] { return Loaded(cook, 0); }));
    EXPECT_TRUE(server.requests().empty()) << "a cached phrase sends nothing";
}

TEST_F(CitizenVoicesTest, TheAddressTakesTheLanguageInUpperCaseAndTheCacheKeepsIt) {
    engine::AudioClipPtr got;
    bool failed = false;
    auto* host = GameObject::Create("host")->AddComponent<DoneProbe>();
    // Runs the loader without a citizen, on a plain host, so the language can be passed in lower
    // case. One of the two callbacks ends the wait.
    host->StartCoroutine(AINPC::LoadAudio(
        "hello", "en", "", 1.2f, 2.0f, 0.1f, [&](engine::AudioClipPtr c) { got = c; }, [&] { failed = true; }));
    ASSERT_TRUE(Until([&] { return got || failed; }));
    ASSERT_TRUE(got);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/Resources/NPC+Sounds/EN/hello.mp3");
    // The request path has EN, but the cached name keeps the spelling the caller gave.
    EXPECT_TRUE(fs::exists(Cache("hello_en.mp3")));
    EXPECT_FALSE(fs::exists(Cache("hello_EN.mp3")));
}

TEST_F(CitizenVoicesTest, AFailedDownloadUnmarksThePhraseAndALaterFrameTriesAgain) {
    // The 404 answers one request; the next gets the normal recording set up for all tests. That
    // makes two requests in total.
    server.OnNext("GET", "/Resources/NPC+Sounds/EN/hello.mp3", {404, "no"});
    engine::Debug::Capture log;
    Spawn({Placed("baker", {4, 0, 3}, {"hello"})});
    AINPC* npc = Npc("baker");
    ASSERT_TRUE(Until([&] { return Loaded(npc, 0); }));
    EXPECT_EQ(server.requests().size(), 2u) << "each retry sends a new request";
    EXPECT_TRUE(log.Contains("<npc> - not loaded 0 remaining"));
    EXPECT_EQ(AINPC::counter, 0);
}

TEST_F(CitizenVoicesTest, AnUndecodableCacheFileIsDeletedAndFetchedAgain) {
    fs::create_directories(AINPC::CacheFolder());
    // Puts 4096 bytes that are not a recording where the loader looks first, so the cache is tried
    // before the server.
    ASSERT_TRUE(engine::WriteFileAtomic(Cache("hello_EN.mp3"), std::string(4096, 'x')));
    engine::Debug::Capture log;
    Spawn({Placed("baker", {4, 0, 3}, {"hello"})});
    AINPC* npc = Npc("baker");
    ASSERT_TRUE(Until([&] { return Loaded(npc, 0); }));
    EXPECT_TRUE(log.Contains("error with already downloaded audio"));
    EXPECT_EQ(server.requests().size(), 1u) << "the deleted file is downloaded again";
    // The file now holds the served bytes, which shows that the bad one was replaced and not just
    // skipped.
    EXPECT_EQ(engine::ReadFile(Cache("hello_EN.mp3")), Mp3("EN", "hello"));
}

// A job that fails on the worker, or a citizen destroyed while its load runs, hands nothing
// over; the slot and the being-loaded mark are freed all the same.
TEST_F(CitizenVoicesTest, AWorkerErrorOrADestroyedCitizenFreesTheSlotAndTheMark) {
    // The downloads succeed and the failure comes afterwards, in the voice job on the worker.
    AINPC::voiceJob = [](vandoria::VoiceParams) -> vandoria::VoiceParams { throw std::runtime_error("no voice"); };
    Spawn({Placed("baker", {4, 0, 3}, {"hello", "nuvix_lets_play"})});
    AINPC* npc = Npc("baker");
    auto hello = npc->clips[0];
    // Two requests and a counter at zero mean that both loads have ended and given their slots
    // back.
    ASSERT_TRUE(Until([&] { return server.requests().size() >= 2 && AINPC::counter == 0; }));
    EXPECT_FALSE(Loaded(npc, 0));

    // With the real job in place, the phrases can load only if the failed attempts removed their
    // marks.
    AINPC::voiceJob = &vandoria::VoiceParams::Process;
    ASSERT_TRUE(Until([&] { return Loaded(npc, 0) && Loaded(npc, 1); })) << "a later frame loads them";

    // Destroyed mid-download.
    Spawn({Placed("cook", {2, 0, 3}, {"npc_pool_1"})});
    AINPC* cook = Npc("cook");
    // Keeps the phrase's clip holder alive after the citizen is gone, so its mark can still be
    // examined.
    auto pool = cook->clips[0];
    // The counter at 1 shows that the load has started, so the destruction falls in the middle of
    // it.
    ASSERT_TRUE(Until([&] { return AINPC::counter == 1; }));
    engine::Destroy(cook->gameObject());
    player->Tick(kDt);
    // One frame after the destruction the slot is free, without waiting for the download to end.
    EXPECT_EQ(AINPC::counter, 0);
    EXPECT_FALSE(pool->clips.contains("EN"));
}

TEST_F(CitizenVoicesTest, TheExecutorPublishesTheWorkersResultAndSurvivesItsRoutine) {
    auto* host = GameObject::Create("host")->AddComponent<DoneProbe>();
    std::vector<int> got;
    std::function<std::vector<int>(int)> job = [](int n) { return std::vector<int>(static_cast<size_t>(n), 7); };
    std::function<void(std::vector<int>)> done = [&](std::vector<int> v) { got = std::move(v); };
    // The argument 100000 goes to the job on the worker, and the vector it builds is handed to the
    // callback.
    host->StartCoroutine(vandoria::AsyncExec(job, 100000, done));
    ASSERT_TRUE(Until([&] { return !got.empty(); }));
    EXPECT_EQ(got.size(), 100000u);
    EXPECT_EQ(got.back(), 7);

    // The routine goes first; the job still has its executor.
    std::function<int(int, int)> add = [](int a, int b) { return a + b; };
    std::function<void(int)> never = [](int) { ADD_FAILURE() << "called after its routine stopped"; };
    // The routine is stopped right after it starts, while its job may still be running. The
    // callback fails the test if the sum 5 is delivered after all.
    host->StopCoroutine(host->StartCoroutine(vandoria::AsyncExec(add, 2, 3, never)));
    // Two further frames give a late result the chance to show itself before the test ends.
    player->Tick(kDt);
    player->Tick(kDt);
}

}  // namespace
}  // namespace companiontest
