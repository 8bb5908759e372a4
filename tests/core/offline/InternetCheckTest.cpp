/*
 * Runs the coroutine from InternetCheck::CheckInternet in simulated frames and checks its answer,
 * the game time it took and the static flags it leaves behind. Tests first point probeUrl at a
 * loopback server or a closed port, then call Probe, which starts the coroutine on `host` and
 * stores the reported answer in `result`. The test that destroys the owner drives its frames
 * itself, because it must stop while the request is still open.
 */
#include "core/offline/InternetCheck.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace vandoria {
namespace {

using testsupport::CannedResponse;

struct Host : engine::Behaviour {};

class InternetCheckTest : public testsupport::EngineTest {
protected:
    InternetCheckTest() {
        engine::Debug::SetLogEnabled(true);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Runs before the members and the base fixture are destroyed, so requests end while `result`
    // still exists.
    ~InternetCheckTest() override { engine::WebRequest::Shutdown(); }

    // Starts a probe and runs frames until it reports; the game time it took.
    float Probe(bool loader) {
        // Without the reset, a second Probe in the same test would skip the frame loop and its
        // callback would count as a repeat.
        result.reset();
        const float start = engine::Time::time();
        host->StartCoroutine(InternetCheck::CheckInternet(loader, [this](bool online) {
            EXPECT_FALSE(result.has_value()) << "called back twice";
            result = online;
        }));
        // The cap is 4000 frames of 1/64 s, or 62.5 s of game time, so a missing callback fails
        // the test instead of hanging it.
        for (int i = 0; i < 4000 && !result; ++i) {
            player->Tick(1.0f / 64.0f);
            engine::WebRequest::Poll(2);
        }
        EXPECT_TRUE(result.has_value());
        return engine::Time::time() - start;
    }

    Host* host = nullptr;
    std::optional<bool> result;
    engine::Debug::Capture log;
};

TEST_F(InternetCheckTest, AnswersByTheDeviceThenByTheProbe) {
    testsupport::LoopbackServer server;
    server.On("GET", "/probe", {204, ""});
    InternetCheck::probeUrl = server.baseUrl() + "/probe";

    Probe(true);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(InternetCheck::haveInternet);
    EXPECT_EQ(server.requests().size(), 1u);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Probe(true);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(InternetCheck::haveInternet);
    // Still one request: the unreachable device was answered without asking the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(InternetCheckTest, AFailedProbeReportsFalseOneSecondLaterWithTheLoader) {
    testsupport::ClosedPort closed;
    InternetCheck::probeUrl = closed.baseUrl() + "/probe";
    const float withLoader = Probe(true);
    EXPECT_EQ(result, false);
    EXPECT_GE(withLoader, 1.0f);
    const float without = Probe(false);
    EXPECT_EQ(result, false);
    EXPECT_LT(without, 1.0f);
}

TEST_F(InternetCheckTest, AProbeThatNeverAnswersTimesOutAfterEightSeconds) {
    testsupport::LoopbackServer server;
    server.On("GET", "/probe", CannedResponse{200, ""}.WithDelay(std::chrono::seconds(10)));
    InternetCheck::probeUrl = server.baseUrl() + "/probe";
    const float waited = Probe(true);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(InternetCheck::timeOut);
    // Eight seconds are 512 frames; the upper bound allows 32 more.
    EXPECT_GE(waited, InternetCheck::TIME_LIMIT_CONNECTION);
    EXPECT_LT(waited, InternetCheck::TIME_LIMIT_CONNECTION + 0.5f);
    EXPECT_TRUE(log.Contains("<internet> - TIME OUT"));
}

// The routine that waited for the probe is gone with its object: the probe is aborted at once
// and nobody is called back.
TEST_F(InternetCheckTest, AProbeWhoseOwnerIsDestroyedIsAbortedWithoutACallback) {
    testsupport::LoopbackServer server;
    server.On("GET", "/probe", CannedResponse(204, "").WithDelay(std::chrono::milliseconds(3000)));
    InternetCheck::probeUrl = server.baseUrl() + "/probe";
    bool called = false;
    host->StartCoroutine(InternetCheck::CheckInternet(true, [&called](bool) { called = true; }));
    // The probe must have reached the server before its owner goes, or there would be nothing in
    // flight to abort.
    for (int i = 0; i < 400 && server.requests().empty(); ++i) {
        player->Tick(1.0f / 64.0f);
        engine::WebRequest::Poll(5);
    }
    ASSERT_EQ(engine::WebRequest::InFlight(), 1u);
    engine::Destroy(host->gameObject());
    Frames(2);
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
    // One more second of game time, as long as a failed probe with the loader waits, so a late
    // callback would show.
    Frames(64);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vandoria
