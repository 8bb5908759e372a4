// Coins in the running game: a seeded account opens the logical-mathematical world and,
// a few seconds after it is built, rows of gold coins stand on the lands' tiles.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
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

class CoinRoadTest : public ::testing::Test {
protected:
    CoinRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.KeepShotsBeside(test->name());
        seed = folder.path() + "/seed.json";
        std::ofstream(seed) << R"({"account": "ana@mail.com", "password": "secret-1", "language": "EN",
            "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}], "world": "MAT"})";
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
    }
    // Pixels near the coins' gold (1, 0.78, 0.1), lit or in shade.
    static int Gold(const engine::Texture2D& t) {
        int n = 0;
        for (int y = 0; y < t.height(); y += 2)
            for (int x = 0; x < t.width(); x += 2) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r > 0.55f && c.g > 0.62f * c.r && c.g < 0.9f * c.r && c.b < 0.3f * c.r;
            }
        return n;
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
    std::string seed;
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
