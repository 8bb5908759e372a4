/*
 * Checks which coin amounts reach a canned server, what stays accumulated and what the offline
 * queue keeps. The fixture signs in an account with child 7; tests then raise the static counter
 * CoinBatches::coinsAccumulated, ask for a review and wait for the requests to end. Outcomes are
 * read from the requests received, the counter and the queue. These outlive a table row, so the
 * loops reset what they look at.
 */
#include "core/coins/CoinBatches.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "backend/Endpoints.h"
#include "core/children/ChildrenManager.h"
#include "core/offline/OfflineTestSupport.h"

namespace vandoria::offlinetest {
namespace {

using testsupport::CannedResponse;

class CoinBatchesTest : public OfflineTest {
protected:
    CoinBatchesTest() {
        server.On("PUT", Endpoints::CHILD_COINS, {200, "{}"});
        ZukaChild child;
        child.childId = 7;
        store->zukaUser.parent.children = {child};
        store->zukaUser.token = {"t", "Bearer"};
        service = engine::GameObject::Create("ChildrenManager");
        service->AddComponent<ChildrenManager>();
        DataManager::SetZukaChildSet("7");
        ChildrenManager::GetCurrentZukaChild();
    }
    // Earns coins in the world as the world does, then lets the sends finish.
    void Earn(int coins) {
        // Adds to what earlier calls left: with 4 waiting, Earn(1) reaches 5 and a batch goes.
        CoinBatches::coinsAccumulated += coins;
        CoinBatches::ReviewCoinsAccumulated();
        Settle();
    }
    void Settle() {
        RunUntil([] { return engine::WebRequest::InFlight() == 0; });
        Frames(2);
    }
    // Coins of every request received, in order.
    std::vector<std::int64_t> Sent() const {
        std::vector<std::int64_t> coins;
        for (const auto& c : Received<ChildCoinDTO>(Endpoints::CHILD_COINS)) coins.push_back(c.coins);
        return coins;
    }
    // The coin queue as the file holds it.
    std::vector<ChildCoinDTO> QueueFile() {
        // Emptied first, so the result comes from the file and not from memory. The load also
        // leaves the file's content as the in-memory queue.
        OfflineLogs::logsCoins.clear();
        OfflineLogs::LoadLogsCoinsWon();
        return OfflineLogs::logsCoins;
    }

    engine::GameObject* service = nullptr;
};

TEST_F(CoinBatchesTest, BatchesOfFiveGoAsSoonAsTheyAreFull) {
    struct Row {
        const char* name;
        int before;
        std::vector<int> earned;
        std::vector<std::int64_t> sent;
        int left;
    };
    // A full batch takes the whole counter, not a multiple of five: 3 + 20 goes as one request of
    // 23. Twenty-four single coins go at 5, 10, 15 and 20, leaving 4.
    const std::vector<Row> rows = {
        {"twenty-four coins one by one", 0, std::vector<int>(24, 1), {5, 5, 5, 5}, 4},
        {"a daily reward on three", 3, {20}, {23}, 0},
        {"a hint", 0, {5}, {5}, 0},
        {"under the limit", 0, {1, 1, 2}, {}, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearRequests();
        CoinBatches::coinsAccumulated = row.before;
        for (int coins : row.earned) Earn(coins);
        EXPECT_EQ(Sent(), row.sent);
        EXPECT_EQ(CoinBatches::coinsAccumulated, row.left);
        for (const auto& c : Received<ChildCoinDTO>(Endpoints::CHILD_COINS)) EXPECT_EQ(c.childId, 7);
    }
    EXPECT_FALSE(OfflineLogs::HaveLogs());
}

TEST_F(CoinBatchesTest, PendingCoinsGoBeforeAPortal) {
    CoinBatches::coinsAccumulated = 3;
    ASSERT_TRUE(CoinBatches::HaveCoinsAccumulated());
    // Sent on demand: 3 is under the limit of five, so a review would keep it back.
    CoinBatches::RefreshCoinsBackend(CoinBatches::coinsAccumulated);
    Settle();
    EXPECT_EQ(Sent(), (std::vector<std::int64_t>{3}));
    EXPECT_FALSE(CoinBatches::HaveCoinsAccumulated());
}

TEST_F(CoinBatchesTest, ABatchTheBackEndDidNotTakeIsQueuedNeverDropped) {
    for (int status : {500, 503, 401, 400}) {
        SCOPED_TRACE(status);
        OfflineLogs::logsCoins.clear();
        server.OnNext("PUT", Endpoints::CHILD_COINS, {status, ""});
        Earn(5);
        ASSERT_EQ(OfflineLogs::logsCoins.size(), 1u);
        EXPECT_EQ(OfflineLogs::logsCoins[0].childId, 7);
        EXPECT_EQ(OfflineLogs::logsCoins[0].coins, 5);
    }
}

// The batch is in the queue file while its request waits; what becomes of the request
// decides whether it leaves.
TEST_F(CoinBatchesTest, ABatchInFlightIsQueuedUntilTheBackEndTookIt) {
    struct Row {
        const char* name;
        int status;
        bool destroyService;
        std::int64_t queuedAfter;
    };
    // The row that destroys the service has to stay last, since the fixture creates the service
    // once.
    const std::vector<Row> rows = {
        {"taken", 200, false, 0},
        {"refused", 400, false, 5},
        {"service destroyed while waiting", 503, true, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OfflineLogs::logsCoins.clear();
        // The file is emptied as well as the list; otherwise the 5 coins left by the refused row
        // would be read back in the next one.
        OfflineLogs::SaveLogsCoinsWon();
        server.OnNext("PUT", Endpoints::CHILD_COINS,
                      CannedResponse{row.status, "{}"}.WithDelay(std::chrono::milliseconds(100)));
        CoinBatches::coinsAccumulated = 5;
        CoinBatches::ReviewCoinsAccumulated();
        // Waits for the request to arrive, not for its answer; the 100 ms delay keeps it open
        // while the file is read.
        ASSERT_TRUE(RunUntil([&] { return server.requests().size() > 0; }));
        const auto waiting = QueueFile();
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].coins, 5);
        if (row.destroyService) engine::DestroyImmediate(service);
        Settle();
        const auto after = QueueFile();
        EXPECT_EQ(after.empty() ? 0 : after[0].coins, row.queuedAfter);
        // Back to 0 however the request ended; an amount still counted as in flight would be held
        // back from the replay below.
        EXPECT_EQ(OfflineLogs::CoinsInFlightFor(7), 0);
        if (row.destroyService) {
            // The next replay delivers what no one heard back about.
            server.ClearRequests();
            EXPECT_EQ(Replay(), LogsReplay::End::Finished);
            EXPECT_EQ(Sent(), (std::vector<std::int64_t>{5}));
            EXPECT_FALSE(OfflineLogs::HaveLogs());
        }
        server.ClearRequests();
    }
}

// A replay that meets a batch in flight leaves its coins to it: nothing goes twice.
TEST_F(CoinBatchesTest, AReplayDuringABatchSendsOnlyTheOlderCoins) {
    // Child 7 ends up with 3 older coins and 5 in flight. A replay that sent 8 would credit the 5
    // twice.
    OfflineLogs::AddLogInCoinsWon({7, 3});
    server.OnNext("PUT", Endpoints::CHILD_COINS, CannedResponse{200, "{}"}.WithDelay(std::chrono::milliseconds(150)));
    CoinBatches::coinsAccumulated = 5;
    CoinBatches::ReviewCoinsAccumulated();
    ASSERT_TRUE(RunUntil([&] { return server.requests().size() > 0; }));
    EXPECT_EQ(OfflineLogs::CoinsInFlightFor(7), 5);
    EXPECT_EQ(Replay(), LogsReplay::End::Finished);
    Settle();
    std::vector<std::int64_t> sent = Sent();
    // Sorted so that the check does not depend on whether the batch or the replay arrives first.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::int64_t>{3, 5}));
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    EXPECT_TRUE(QueueFile().empty());
}

// Coins below a batch are not lost when the game closes or the service goes.
TEST_F(CoinBatchesTest, CoinsNotYetSentWaitInTheQueueWhenTheGameCloses) {
    Earn(3);
    // Quitting moves the 3 to the queue and zeroes the counter; had it stayed, 3 + 2 would fill a
    // batch and send a request. Destroying the service then queues the 2, joined with the 3 in one
    // entry of 5.
    player->SendApplicationQuit();
    EXPECT_EQ(CoinBatches::coinsAccumulated, 0);
    Earn(2);
    engine::DestroyImmediate(service);
    const auto queued = QueueFile();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].childId, 7);
    EXPECT_EQ(queued[0].coins, 5);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CoinBatchesTest, WithoutAChildTheCoinsStayAccumulated) {
    store->zukaUser.parent.children.front().childId = 0;
    // Selection and record are both 0, and the lookup is repeated to replace the child chosen by
    // the fixture. Six coins are over the limit, yet stay in the counter for a later review.
    DataManager::SetZukaChildSet("0");
    ChildrenManager::GetCurrentZukaChild();
    Earn(6);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(CoinBatches::coinsAccumulated, 6);
}

}  // namespace
}  // namespace vandoria::offlinetest
