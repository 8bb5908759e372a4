/*
 * Checks that queued work runs off the main thread, that ending the player or the pool waits for
 * it, and that work is refused afterwards.
 */
#include "engine/scene/WorkerPool.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using engine::WorkerPool;

namespace {

class WorkerPoolTest : public testsupport::EngineTest {};

// Work runs off the main thread; the player's end waits for what was queued, and a pool
// that has ended refuses more.
TEST_F(WorkerPoolTest, QueuedWorkRunsAndThePlayersEndJoinsIt) {
    // Shared and captured by value, so the counter lives as long as any item that uses it.
    auto done = std::make_shared<std::atomic<int>>(0);
    const auto main = std::this_thread::get_id();
    auto elsewhere = std::make_shared<std::atomic<bool>>(true);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(WorkerPool::Queue([done, elsewhere, main] {
            if (std::this_thread::get_id() == main) elsewhere->store(false);
            // Volatile keeps the loop from being optimised away, so the items take some time and
            // the end has work to wait for.
            volatile double x = 0;
            for (int k = 0; k < 20000; ++k) x = x + k;
            done->fetch_add(1);
        }));
    EXPECT_FALSE(WorkerPool::Queue({})) << "an empty item";
    player.reset();
    EXPECT_EQ(done->load(), 20);
    EXPECT_TRUE(elsewhere->load());
    EXPECT_FALSE(WorkerPool::Queue([] {})) << "no player";
}

TEST_F(WorkerPoolTest, AnItemThatThrowsEndsOnlyItself) {
    auto done = std::make_shared<std::atomic<int>>(0);
    ASSERT_TRUE(WorkerPool::Queue([] { throw std::runtime_error("boom"); }));
    ASSERT_TRUE(WorkerPool::Queue([done] { done->fetch_add(1); }));
    WorkerPool& pool = player->Service<WorkerPool>();
    // Ends the pool directly, which waits for both items and leaves the object there to be asked
    // again.
    pool.OnPlayerEnd();
    EXPECT_EQ(done->load(), 1);
    EXPECT_FALSE(pool.Enqueue([] {})) << "ended";
}

}  // namespace
