// Coins in the running game: a seeded account opens the logical-mathematical world and,
// a few seconds after it is built, rows of gold coins stand on the lands' tiles.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/SeededWorldRun.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

constexpr const char* kCoinRoad = R"(timeout 30
expect scene World
expect log <world> = LoadWorldFile PK_MAT_World
expect log <world><ai> - AddNavMeshAgent() - DONE
wait 1
shot before.png
expect log <worldmanager><coins> = ReviewCoinsInWorld()
wait 11
shot coins.png
quit
)";

class CoinRoadTest : public testsupport::SeededWorldRunTest {
protected:
    CoinRoadTest() : SeededWorldRunTest(VANDORIA_EXECUTABLE, "MAT") {}
};

TEST_F(CoinRoadTest, InAWindowRowsOfCoinsStandOnTheLands) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kCoinRoad, {"--seed", seed, "--scene", "World"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D before = run.Shot("before.png"), coins = run.Shot("coins.png");
    ASSERT_GT(coins.width(), 0);
    EXPECT_GT(Gold(coins), Gold(before) + 40) << "gold coins on the screen";
}

#endif

}  // namespace
