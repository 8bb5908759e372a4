// A ride in the running game: a seeded account opens the kinesthetic world, a tap on the
// jump pad walks the companion onto it, and a shot in the window catches the flight.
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

constexpr const char* kJumpRoad = R"(timeout 30
expect scene World
expect log <world> = LoadWorldFile PK_KIN_World
expect log <world><ai> - AddNavMeshAgent() - DONE
wait 6
shot world.png
tap LTEJ0
expect log <analytics> = LogEvent() child tile_used tile_jumper
wait 0.3
shot jump.png
wait 3
quit
)";

class RideRoadTest : public testsupport::SeededWorldRunTest {
protected:
    RideRoadTest() : SeededWorldRunTest(VANDORIA_EXECUTABLE, "KIN") {}
    engine::Texture2D Shot(const std::string& name) const { return run.Shot(name); }
    // Pixels near the pad's orange (1, 0.55, 0.1), lit or in shade.
    static int Orange(const engine::Texture2D& t) {
        int n = 0;
        for (int y = 0; y < t.height(); y += 2)
            for (int x = 0; x < t.width(); x += 2) {
                const engine::Color c = t.GetPixel(x, y);
                n += c.r > 0.8f && c.g > 0.4f * c.r && c.g < 0.7f * c.r && c.b < 0.25f * c.r;
            }
        return n;
    }
};

TEST_F(RideRoadTest, InAWindowATapOnTheJumpPadThrowsTheCompanion) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kJumpRoad, {"--seed", seed, "--scene", "World"});
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Texture2D world = Shot("world.png"), jump = Shot("jump.png");
    ASSERT_GT(jump.width(), 0);
    EXPECT_GT(Orange(world), 20) << "the jump pad is on the screen";
    EXPECT_GT(Orange(jump), 20);
}

#endif

}  // namespace
