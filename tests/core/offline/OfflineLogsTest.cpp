/*
 * Checks the queues of coins and attempts that wait to be sent: how entries merge, how they shrink
 * after delivery and what happens to a queue file that cannot be read. The queues are static lists
 * in OfflineLogs, so a test that wants them read from disk has to clear that state by hand and
 * then wake a new DataManager on the same data folder.
 */
#include "core/offline/OfflineLogs.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/offline/OfflineTestSupport.h"

namespace vandoria::offlinetest {
namespace {

using OfflineLogsTest = OfflineTest;

TEST_F(OfflineLogsTest, CoinBatchesOfOneChildShareAnEntryAndSurviveARestart) {
    OfflineLogs::AddLogInCoinsWon({7, 5});
    OfflineLogs::AddLogInCoinsWon({8, 2});
    OfflineLogs::AddLogInCoinsWon({7, 5});
    ASSERT_TRUE(OfflineLogs::AddLogAttempt(Attempt(7, "LIN_01")));
    // An attempt with an empty slug is refused, so the single attempt found after the restart is
    // LIN_01.
    EXPECT_FALSE(OfflineLogs::AddLogAttempt(Attempt(7, "")));

    NewProcess();
    ASSERT_EQ(OfflineLogs::logsCoins.size(), 2u);
    EXPECT_EQ(OfflineLogs::logsCoins[0].childId, 7);
    // 5 + 5 for child 7: the batch of child 8 in between does not stop the merge.
    EXPECT_EQ(OfflineLogs::logsCoins[0].coins, 10);
    EXPECT_EQ(OfflineLogs::logsCoins[1].coins, 2);
    ASSERT_EQ(OfflineLogs::logsAttemps.size(), 1u);
    EXPECT_EQ(OfflineLogs::logsAttemps[0].learningActivitySlug, "LIN_01");
    EXPECT_TRUE(OfflineLogs::HaveLogs());
}

TEST_F(OfflineLogsTest, AnUnreadableQueueFileIsCopiedAsideBeforeTheNextSave) {
    OfflineLogs::AddLogInCoinsWon({7, 5});
    const std::string path = OfflineLogs::PathCoins();
    Restart();
    { std::ofstream(path, std::ios::trunc) << "{not json"; }
    // Without this the 5 coins would still be in memory, and the checks for an empty queue would
    // say nothing about the broken file.
    OfflineLogs::state() = {};
    DataManager::state() = {};
    Wake();
    EXPECT_TRUE(OfflineLogs::logsCoins.empty());
    EXPECT_FALSE(OfflineLogs::HaveLogs());
    OfflineLogs::AddLogInCoinsWon({8, 1});
    std::ifstream in(path + ".damaged");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{not json");
    // A second damaged file goes to a name of its own.
    Restart();
    { std::ofstream(path, std::ios::trunc) << "[broken"; }
    OfflineLogs::state() = {};
    DataManager::state() = {};
    Wake();
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged.1"));
}

TEST_F(OfflineLogsTest, DeliveredCoinsLeaveOnlyWhatWasSent) {
    OfflineLogs::AddLogInCoinsWon({7, 5});
    OfflineLogs::AddLogInCoinsWon({7, 3});  // joined while the first 5 were in flight
    // The sent amount is subtracted and the entry is not simply dropped: 5 + 3 queued minus 5 sent
    // leaves 3.
    OfflineLogs::TakeSentCoins({7, 5});
    ASSERT_EQ(OfflineLogs::logsCoins.size(), 1u);
    EXPECT_EQ(OfflineLogs::logsCoins[0].coins, 3);
    OfflineLogs::TakeSentCoins({7, 3});
    EXPECT_TRUE(OfflineLogs::logsCoins.empty());
}

TEST_F(OfflineLogsTest, DeletedLogRemovesOnlyInsideTheList) {
    std::vector<int> list{1, 2, 3};
    // 3 is the first position past the end of this list.
    for (int position : {-1, 3, 9}) OfflineLogs::DeletedLog(list, position);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    OfflineLogs::DeletedLog(list, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace vandoria::offlinetest
