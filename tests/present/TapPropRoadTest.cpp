// Tap props in the running game: a seeded account opens the nature world, a tap on the
// sunflower beside the companion's start makes it pay its one coin, which rises gold above it;
// in the linguistic world a tap on the cannon fires its confetti.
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

constexpr const char* kTapPropRoad = R"(timeout 30
expect scene World
expect log <world> = LoadWorldFile PK_NAT_World
expect log <world><ai> - AddNavMeshAgent() - DONE
wait 2
shot before.png
tap sunflower
wait 0.7
shot coin.png
quit
)";

constexpr const char* kCannonRoad = R"(timeout 30
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
expect log <world><ai> - AddNavMeshAgent() - DONE
wait 2
shot cannon_before.png
tap cannon_body
wait 0.3
shot cannon.png
quit
)";

class TapPropRoadTest : public testsupport::SeededWorldRunTest {
protected:
    TapPropRoadTest() : SeededWorldRunTest(VANDORIA_EXECUTABLE, "NAT") {}
    // Pixels near the confetti's pink (1, 0.4, 0.7).
    static int Pink(const engine::Texture2D& t) {
        int n = 0;
        for (int y = 0; y < t.height(); y += 2)
            for (int x = 0; x < t.width(); x += 2) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r > 0.8f && c.g > 0.3f && c.g < 0.55f && c.b > 0.55f && c.b < 0.85f;
            }
        return n;
    }
};

TEST_F(TapPropRoadTest, InAWindowATappedSunflowerSendsItsCoinUp) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kTapPropRoad, {"--seed", seed, "--scene", "World"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D before = run.Shot("before.png"), coin = run.Shot("coin.png");
    ASSERT_GT(coin.width(), 0);
    EXPECT_GT(Gold(coin), Gold(before) + 20) << "a gold coin above the sunflower";
}

TEST_F(TapPropRoadTest, InAWindowTheCannonFiresConfetti) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    SeedWorld("LIN");
    const testsupport::GameRunResult r = run.Play(kCannonRoad, {"--seed", seed, "--scene", "World"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D before = run.Shot("cannon_before.png"), fired = run.Shot("cannon.png");
    ASSERT_GT(fired.width(), 0);
    EXPECT_GT(Pink(fired), Pink(before) + 10) << "pink confetti over the cannon";
}

#endif

}  // namespace
