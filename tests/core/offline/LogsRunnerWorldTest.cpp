/*
 * Puts a LogsRunnerWorld component in a scene and checks when it starts a replay pass by itself:
 * fifteen seconds after the scene starts, and again at that interval while there was nothing to
 * send or the pass stopped early. A finished pass sets stopTimer and ends the countdown.
 */
#include "core/offline/LogsRunnerWorld.h"

#include <gtest/gtest.h>

#include "backend/Endpoints.h"
#include "core/offline/OfflineTestSupport.h"

namespace vandoria::offlinetest {
namespace {

class LogsRunnerWorldTest : public OfflineTest {
protected:
    LogsRunnerWorldTest() {
        server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
        engine::GameObject::Create("LogsRunner")->AddComponent<LogsRunnerWorld>();
    }
    // Game time in frames of 1/64 s, polling the network.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64.0f); ++i) {
            player->Tick(1.0f / 64.0f);
            engine::WebRequest::Poll(0);
        }
    }
};

TEST_F(LogsRunnerWorldTest, ThePassStartsFifteenSecondsAfterTheSceneAndOnlyOnce) {
    OfflineLogs::AddLogInCoinsWon({7, 5});
    Run(14.5f);
    EXPECT_TRUE(server.requests().empty());
    ASSERT_TRUE(RunUntil([&] { return !OfflineLogs::HaveLogs(); }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(LogsRunnerWorld::stopTimer);

    OfflineLogs::AddLogInCoinsWon({7, 1});
    // More than two periods of fifteen seconds, yet the new log stays unsent.
    Run(40.0f);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(LogsRunnerWorldTest, WithoutLogsItLooksAgainEveryFifteenSeconds) {
    // The look at 15 s finds nothing. The 13.5 s below lead to 29.5 s, just short of the next one
    // at 30 s.
    Run(16.0f);
    EXPECT_FALSE(LogsRunnerWorld::stopTimer);
    OfflineLogs::AddLogInCoinsWon({7, 5});
    Run(13.5f);
    EXPECT_TRUE(server.requests().empty());
    ASSERT_TRUE(RunUntil([&] { return !OfflineLogs::HaveLogs(); }));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(LogsRunnerWorldTest, APassThatStoppedPartWayIsTriedAgainFifteenSecondsLater) {
    server.On("PUT", Endpoints::CHILD_COINS, {503, ""});
    OfflineLogs::AddLogInCoinsWon({7, 5});
    // Waits for the pass to end as well as for its request, because the next countdown is measured
    // from there.
    ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 1u && !LogsReplay::Running(); }));
    EXPECT_TRUE(OfflineLogs::HaveLogs()) << "the busy back end took nothing";
    EXPECT_FALSE(LogsRunnerWorld::stopTimer) << "the countdown runs again";
    server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
    Run(14.5f);
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !OfflineLogs::HaveLogs(); }));
    EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
}  // namespace vandoria::offlinetest
