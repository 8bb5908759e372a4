/*
 * Queues coin and attempt logs through OfflineLogs, runs LogsReplay passes against scripted
 * servers and checks three things: the requests that arrive, how the pass ends and which logs stay
 * queued. On sets a lasting answer for a path, while OnNext queues an answer for one request, so a
 * test can let the first log through and fail the second. NewProcess is called where a test needs
 * to see what was saved and not just what is in memory. The last test mixes these steps at random
 * and compares totals and order at the end.
 */
#include "core/offline/LogsReplay.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "backend/Endpoints.h"
#include "core/offline/OfflineTestSupport.h"
#include "support/DropReplyServer.h"

namespace vandoria::offlinetest {
namespace {

using End = LogsReplay::End;
using testsupport::CannedResponse;

constexpr const char* COINS = Endpoints::CHILD_COINS;
constexpr const char* ATTEMPTS = Endpoints::ATTEMPT;

class LogsReplayTest : public OfflineTest {
protected:
    // The body matters: the table of answers below shows that a 200 with an empty body stops a
    // pass and keeps the log.
    LogsReplayTest() {
        server.On("PUT", COINS, {200, "{}"});
        server.On("PUT", ATTEMPTS, {200, "{}"});
    }
    // Coin logs get distinct children and amounts, so a test can tell them apart: Fill(3, 1)
    // queues 10 coins for child 1, 20 for child 2, 30 for child 3, and attempt A1 for child 1.
    void Fill(int coins, int attempts) {
        for (int i = 1; i <= coins; ++i) OfflineLogs::AddLogInCoinsWon({i, i * 10});
        for (int i = 1; i <= attempts; ++i) OfflineLogs::AddLogAttempt(Attempt(1, "A" + std::to_string(i)));
    }
    // Keeps both paths in one list in order of arrival, which shows that coins precede attempts;
    // Received picks out a single path.
    std::vector<std::string> PathsReceived() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
};

TEST_F(LogsReplayTest, CoinsGoFirstThenAttemptsEachInOrderOneAtATime) {
    Fill(3, 4);
    EXPECT_EQ(Replay(), End::Finished);

    EXPECT_EQ(PathsReceived(), (std::vector<std::string>{COINS, COINS, COINS, ATTEMPTS, ATTEMPTS, ATTEMPTS, ATTEMPTS}));
    std::vector<std::int64_t> children;
    for (const auto& c : Received<ChildCoinDTO>(COINS)) children.push_back(c.childId);
    EXPECT_EQ(children, (std::vector<std::int64_t>{1, 2, 3}));
    std::vector<std::string> slugs;
    for (const auto& a : Received<ZukaConceptAttemptDTO>(ATTEMPTS)) slugs.push_back(a.learningActivitySlug);
    EXPECT_EQ(slugs, (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
    EXPECT_EQ(maxInFlight, 1u);

    // Reloading shows that the sent logs have left the files as well as the memory.
    NewProcess();
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

TEST_F(LogsReplayTest, EmptyQueuesFinishAtOnceAndASecondPassSendsNewLogs) {
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_TRUE(server.requests().empty());
    Fill(1, 1);
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_EQ(server.requests().size(), 2u);
}

// The second coin log meets each answer; the first was delivered.
TEST_F(LogsReplayTest, AFailureMidPassKeepsTheUnsentLogsAndNeverResendsASentOne) {
    // A row with End::Finished expects the pass to go on past the second log, so nothing is kept.
    // The other rows expect it to end there, with child 2's log, child 3's log and the attempt
    // still queued.
    struct Row {
        const char* name;
        CannedResponse answer;
        End end;
        std::vector<std::int64_t> kept;  // coin logs left, by child
        bool attemptKept;
    };
    // Status alone does not decide. A 400 with a JSON error drops the log, but a 400 with an HTML
    // page keeps it; a 204 counts as delivered, but a 200 with an HTML page or no body does not.
    const std::vector<Row> rows = {
        {"maintenance", {503, ""}, End::Stopped, {2, 3}, true},
        {"server error", {500, ""}, End::Stopped, {2, 3}, true},
        {"too many", {429, ""}, End::Stopped, {2, 3}, true},
        {"no answer in time",
         CannedResponse{200, "{}"}.WithDelay(std::chrono::milliseconds(1500)),
         End::Stopped,
         {2, 3},
         true},
        {"session over", {401, ""}, End::SessionExpired, {2, 3}, true},
        {"refused", {400, R"({"error":"bad coins"})"}, End::Finished, {}, false},
        {"unprocessable", {422, "{}"}, End::Finished, {}, false},
        {"no content", {204, ""}, End::Finished, {}, false},
        {"wrong address", {404, ""}, End::Stopped, {2, 3}, true},
        {"refused by something else", {400, "<html>Bad Request</html>", "text/html"}, End::Stopped, {2, 3}, true},
        {"a page that is not the back end's", {200, "<html>Sign in</html>", "text/html"}, End::Stopped, {2, 3}, true},
        {"an empty yes", {200, ""}, End::Stopped, {2, 3}, true},
        {"gone", {410, "{}"}, End::Stopped, {2, 3}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewProcess();
        // Rows share one fixture, so logs left by a failed row must not leak into the next one.
        OfflineLogs::logsCoins.clear();
        OfflineLogs::logsAttemps.clear();
        server.ClearRequests();
        // Half a second is well below the 1500 ms of the "no answer in time" row, so that row
        // meets the timeout and not its late 200.
        API::requestTimeout = 0.5;
        Fill(3, 1);
        // These two answers serve the first two coin requests, and later ones get the lasting 200.
        // With 503, child 1's log leaves and the pass ends at child 2, so {2, 3} stay. With the
        // JSON 400, child 2's log is dropped, then child 3's log and the attempt go out, so
        // nothing stays.
        server.OnNext("PUT", COINS, {200, "{}"});
        server.OnNext("PUT", COINS, row.answer);
        EXPECT_EQ(Replay(), row.end);

        // What is left is on file too: a new process finds the same.
        NewProcess();
        std::vector<std::int64_t> kept;
        for (const auto& c : OfflineLogs::logsCoins) kept.push_back(c.childId);
        EXPECT_EQ(kept, row.kept);
        EXPECT_EQ(OfflineLogs::logsAttemps.size(), row.attemptKept ? 1u : 0u);

        // The next pass sends only what was kept.
        server.ClearRequests();
        EXPECT_EQ(Replay(), End::Finished);
        std::vector<std::int64_t> resent;
        for (const auto& c : Received<ChildCoinDTO>(COINS)) resent.push_back(c.childId);
        // Child 1 showing up here would mean that coins already delivered were sent twice.
        EXPECT_EQ(resent, row.kept);
        EXPECT_FALSE(OfflineLogs::HaveLogs());
    }
}

TEST_F(LogsReplayTest, AKeptLogStopsThePassAndIsLoggedOnce) {
    engine::Debug::Capture log;
    engine::Debug::SetLogEnabled(true);
    Fill(3, 2);
    // This answer is a lasting one, so any further request would get a 404 too. A single request
    // therefore shows that the pass gave up at the first log and did not try the others or the
    // attempts.
    server.On("PUT", COINS, {404, ""});
    EXPECT_EQ(Replay(), End::Stopped);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(log.Count("kept"), 1u);
    NewProcess();
    EXPECT_EQ(OfflineLogs::logsCoins.size(), 3u);
    EXPECT_EQ(OfflineLogs::logsAttemps.size(), 2u);
}

// Logs wait for the account that earned them: another account signed in on the device
// sends only its own, and the first account's go once it is back (also after a restart).
TEST_F(LogsReplayTest, EachAccountReplaysOnlyItsOwnLogs) {
    // The token carries the parent id, so the Authorization header of a request tells which
    // account sent it.
    auto signIn = [&](int parentId) {
        store->zukaUser.token = {"token" + std::to_string(parentId), "Bearer"};
        store->zukaUser.parent.parentId = parentId;
    };
    signIn(3);
    OfflineLogs::AddLogInCoinsWon({7, 5});
    OfflineLogs::AddLogAttempt(Attempt(7, "A7"));
    store->zukaUser = {};  // logout
    signIn(4);
    OfflineLogs::AddLogInCoinsWon({9, 2});
    // Logs of another account do not count as a failure: the pass finishes although child 7's logs
    // remain queued.
    EXPECT_EQ(Replay(), End::Finished);
    auto coins = Received<ChildCoinDTO>(COINS);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].childId, 9);
    EXPECT_EQ(server.requests()[0].Header("Authorization"), "Bearer token4");
    EXPECT_TRUE(Received<ZukaConceptAttemptDTO>(ATTEMPTS).empty());

    NewProcess();
    ASSERT_EQ(OfflineLogs::logsCoins.size(), 1u);
    ASSERT_EQ(OfflineLogs::logsAttemps.size(), 1u);
    signIn(4);
    // With the list cleared, account 4's empty pass is checked first, and the two requests counted
    // further down can only be account 3's.
    server.ClearRequests();
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_TRUE(server.requests().empty());
    signIn(3);
    EXPECT_EQ(Replay(), End::Finished);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].Header("Authorization"), "Bearer token3");
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

// An attempt its activity is still sending is not sent by a replay.
TEST_F(LogsReplayTest, AnAttemptInFlightIsLeftToItsSender) {
    OfflineLogs::AddLogAttempt(Attempt(1, "MINE"));
    {
        // The guard marks the attempt as being sent for as long as this block lasts. A replay
        // passes over it and finishes without waiting; the mark is gone once the block closes.
        const OfflineLogs::AttemptInFlight sending(OfflineLogs::logsAttemps[0]);
        EXPECT_EQ(Replay(), End::Finished);
        EXPECT_TRUE(server.requests().empty());
        EXPECT_EQ(OfflineLogs::logsAttemps.size(), 1u);
    }
    // Its sender never heard back: the next replay sends it.
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

// The back end applies the second coin log and its reply is lost with the connection: it holds
// one copy (the transport sends no second one by itself), and the log is kept.
TEST_F(LogsReplayTest, AReplyLostAfterTheBackEndAppliedALogLeavesOneCopyThere) {
    // The text given here picks the request whose reply is dropped: the coin log of child 2.
    testsupport::DropReplyServer backEnd(R"("childId":2)");
    API::urlServer = backEnd.baseUrl();
    Fill(3, 0);
    EXPECT_EQ(Replay(), End::Stopped);
    std::map<std::string, int> copies;
    // Counts identical bodies, so a resend of the same log would show as 2.
    for (const auto& r : backEnd.journal()) ++copies[r.body];
    EXPECT_EQ(copies[R"({"childId":1,"coins":10})"], 1);
    EXPECT_EQ(copies[R"({"childId":2,"coins":20})"], 1);
    // Just two different bodies arrived, so child 3's log was not sent after the lost reply.
    EXPECT_EQ(copies.size(), 2u);
    std::vector<std::int64_t> kept;
    for (const auto& c : OfflineLogs::logsCoins) kept.push_back(c.childId);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(LogsReplayTest, WithoutNetworkThePassStopsAndKeepsEverything) {
    Fill(2, 1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Replay(), End::Stopped);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(OfflineLogs::logsCoins.size(), 2u);
    EXPECT_EQ(OfflineLogs::logsAttemps.size(), 1u);
}

TEST_F(LogsReplayTest, LogsWithoutAChildAreSkippedKeptAndReportedOnce) {
    engine::Debug::Capture log;
    engine::Debug::SetLogEnabled(true);
    // Child id 0 stands for no child. Such logs neither stop the pass nor leave the queue.
    OfflineLogs::AddLogInCoinsWon({0, 5});
    OfflineLogs::AddLogAttempt(Attempt(0, "A0"));
    Fill(1, 1);
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_EQ(Replay(), End::Finished);
    EXPECT_EQ(server.requests().size(), 2u);
    ASSERT_EQ(OfflineLogs::logsCoins.size(), 1u);
    EXPECT_EQ(OfflineLogs::logsCoins[0].childId, 0);
    ASSERT_EQ(OfflineLogs::logsAttemps.size(), 1u);
    // One line for the coin log and one for the attempt; the second pass adds none, or the count
    // would be higher.
    EXPECT_EQ(log.Count("log without child, skipped"), 2u);
}

TEST_F(LogsReplayTest, TwoPassesNeverOverlapAndCoinsJoiningMidFlightAreSentLater) {
    Fill(1, 0);
    // The delay holds the first batch in flight long enough for the overlapping call and the new
    // coins below.
    server.OnNext("PUT", COINS, CannedResponse{200, "{}"}.WithDelay(std::chrono::milliseconds(100)));
    std::optional<End> end;
    ASSERT_TRUE(LogsReplay::ProcessLogs(*store, [&](End e) { end = e; }));
    EXPECT_FALSE(LogsReplay::ProcessLogs(*store));
    ASSERT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
    OfflineLogs::AddLogInCoinsWon({1, 3});  // the same child earns more while the batch travels
    ASSERT_TRUE(RunUntil([&] { return end.has_value(); }));
    EXPECT_EQ(*end, End::Finished);
    std::int64_t total = 0;
    for (const auto& c : Received<ChildCoinDTO>(COINS)) total += c.coins;
    // Fill gave child 1 ten coins and three more came later. A total of 10 would mean the late
    // coins vanished with the sent log, and 23 that the first batch was paid twice.
    EXPECT_EQ(total, 13);
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    EXPECT_FALSE(LogsReplay::Running());
}

// Random runs of new logs, passes meeting failures and restarts mid-flight: in the end the
// back end has taken every coin and every attempt exactly once, attempts in their order.
TEST_F(LogsReplayTest, RandomFailuresAndRestartsDeliverEveryLogExactlyOnce) {
    // The seed is fixed, so each run makes the same choices.
    std::mt19937 rng(16);
    std::map<std::int64_t, std::int64_t> earned, delivered;
    std::vector<std::string> played, taken;
    // Answers queued on the server, mirrored here: a request takes the front, else 200.
    std::map<std::string, std::deque<int>> planned;
    // Position of the first request not yet accounted for; the server's list keeps growing during
    // the test, and this stops a request from being counted twice.
    std::size_t seen = 0;
    auto account = [&] {
        auto received = server.requests();
        for (; seen < received.size(); ++seen) {
            const auto& r = received[seen];
            auto& plan = planned[r.path];
            int status = 200;
            if (!plan.empty()) {
                status = plan.front();
                plan.pop_front();
            }
            // A request with a planned failure counts as not taken, so its log has to arrive again
            // later.
            if (status != 200) continue;
            if (r.path == COINS) {
                ChildCoinDTO c;
                ASSERT_TRUE(TryParseJson(r.body, c));
                delivered[c.childId] += c.coins;
            } else {
                ZukaConceptAttemptDTO a;
                ASSERT_TRUE(TryParseJson(r.body, a));
                taken.push_back(a.learningActivitySlug);
            }
        }
    };
    // Answers must be queued through this helper, because `account` relies on `planned` matching
    // the server's own queue.
    auto plan = [&](const char* path, int status, int delayMs = 0) {
        planned[path].push_back(status);
        server.OnNext("PUT", path, CannedResponse{status, "{}"}.WithDelay(std::chrono::milliseconds(delayMs)));
    };
    // Statuses that end a pass and keep the unsent logs, as the table of answers above shows.
    const int failures[] = {503, 500, 429};
    for (int step = 0; step < 1000; ++step) {
        const int pick = static_cast<int>(rng() % 10);
        if (pick < 3) {
            const std::int64_t child = 1 + rng() % 3;
            const std::int64_t coins = 1 + rng() % 5;
            earned[child] += coins;
            OfflineLogs::AddLogInCoinsWon({child, coins});
        } else if (pick < 5) {
            played.push_back("P" + std::to_string(step));
            OfflineLogs::AddLogAttempt(Attempt(1 + rng() % 3, played.back()));
        } else if (pick < 9) {
            // A pass; some of its answers fail.
            for (const char* path : {COINS, ATTEMPTS})
                if (planned[path].empty() && rng() % 3 == 0) plan(path, failures[rng() % 3]);
            std::optional<End> end;
            ASSERT_TRUE(LogsReplay::ProcessLogs(*store, [&](End e) { end = e; }));
            ASSERT_TRUE(RunUntil([&] { return end.has_value(); }));
            account();
        } else if (OfflineLogs::HaveLogs()) {
            // A restart while a request waits for a (failing) answer.
            const char* path = OfflineLogs::logsCoins.empty() ? ATTEMPTS : COINS;
            // An answer queued earlier would be served before the delayed 503, and the request
            // might be over before the restart.
            if (!planned[path].empty()) continue;
            plan(path, 503, 200);
            const std::size_t before = server.requests().size();
            ASSERT_TRUE(LogsReplay::ProcessLogs(*store));
            // Restarts only once the request has arrived; the 200 ms delay keeps its answer from
            // coming back before that.
            ASSERT_TRUE(RunUntil([&] { return server.requests().size() > before; }));
            NewProcess();
            account();
        }
    }
    // Each path has at most one planned failure left, since a new one is added only when its queue
    // is empty. A few passes are enough, and 20 is just a bound.
    for (int i = 0; i < 20 && OfflineLogs::HaveLogs(); ++i) {
        std::optional<End> end;
        ASSERT_TRUE(LogsReplay::ProcessLogs(*store, [&](End e) { end = e; }));
        ASSERT_TRUE(RunUntil([&] { return end.has_value(); }));
        account();
    }
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    // Coins are compared as totals per child, so their split into requests does not matter.
    // Attempts are compared as a sequence, so a lost, repeated or swapped one fails.
    EXPECT_EQ(delivered, earned);
    EXPECT_EQ(taken, played);
}

}  // namespace
}  // namespace vandoria::offlinetest
