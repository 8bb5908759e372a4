// The town in the running game: a seeded account opens the linguistic world, taps walk the
// companion to the south edge of the start land and onto the town's north crossing, and
// shots in the window catch the cars waiting on the road, the lamps of the lights and the
// crossing.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

#ifdef VANDORIA_EXECUTABLE

// Shots a second apart over more than two phases of the light (6 s each).
constexpr const char* kTownRoad = R"(timeout 30
expect scene World
expect log <world> = LoadWorldFile PK_LIN_World
expect log <world><ai> - AddNavMeshAgent() - DONE
wait 2
tap L0/LTB4
wait 4
tap LTBCROSS1
wait 5
shot town0.png
wait 1
shot town1.png
wait 1
shot town2.png
wait 1
shot town3.png
wait 1
shot town4.png
wait 1
shot town5.png
wait 1
shot town6.png
wait 1
shot town7.png
wait 1
shot town8.png
wait 1
shot town9.png
wait 1
shot town10.png
wait 1
shot town11.png
wait 1
shot town12.png
wait 1
shot town13.png
quit
)";

constexpr int kShots = 14;

// Pixels of the scene (the top bar and the bottom buttons left out) that match.
int Count(const engine::Texture2D& t, bool (*pred)(const engine::Color&)) {
    int n = 0;
    for (int y = t.height() / 8; y < t.height() * 7 / 8; y += 2)
        for (int x = 0; x < t.width(); x += 2) n += pred(t.GetPixel(x, y));
    return n;
}

// The cars' red, blue and yellow bodies (lit or in shade).
bool CarPaint(const engine::Color& c) {
    const bool red = c.r > 0.7f && c.g < 0.4f && c.b < 0.45f && c.g < 0.6f * c.r;
    const bool blue = c.b > 0.7f && c.r > 0.3f && c.r < 0.55f && c.g > 0.35f && c.g < 0.6f;
    const bool yellow = c.r > 0.75f && c.g > 0.6f && c.b < 0.15f;
    return red || blue || yellow;
}
// A lit green lamp (0.2, 0.95, 0.35).
bool GreenLamp(const engine::Color& c) { return c.g > 0.75f && c.r < 0.4f && c.b < 0.5f && c.b > 0.15f; }
// A lit red lamp (1, 0.25, 0.25).
bool RedLamp(const engine::Color& c) { return c.r > 0.85f && c.g > 0.15f && c.g < 0.35f && c.b > 0.15f && c.b < 0.35f; }
// The road's bluish grey (0.42, 0.43, 0.47 lit to about 0.6, 0.61, 0.68) and the white
// stripes of the crossing.
bool Road(const engine::Color& c) {
    return c.r > 0.4f && c.r < 0.75f && std::fabs(c.g - c.r) < 0.05f && c.b - c.r > 0.02f && c.b - c.r < 0.15f;
}
bool Stripe(const engine::Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }

class TownRoadTest : public ::testing::Test {
protected:
    TownRoadTest() {
        run.executable = VANDORIA_EXECUTABLE;
        run.dataFolder = folder.path() + "/data";
        run.KeepShotsBeside("TownRoadTest");
        seed = folder.path() + "/seed.json";
        std::ofstream(seed) << R"({"account": "ana@mail.com", "password": "secret-1", "language": "EN",
            "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}], "world": "LIN"})";
    }
    // The back end knows the family too, so the coins the companion picks up are taken.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.Start(&error)) << error;
        run.environment = backend.GameEnvironment();
        const testsupport::BackendReply r = backend.Seed(nlohmann::json::parse(
            R"({"account": {"email": "ana@mail.com"}, "password": "secret-1",
                "children": [{"name": "Leo", "age": 5, "colorAvatar": "FF8800"}]})"));
        ASSERT_EQ(r.status, 200) << r.body;
    }

    testsupport::TempDir folder;
    testsupport::LocalBackend backend{folder.path() + "/backend"};
    testsupport::GameRun run;
    std::string seed;
};

// While the pedestrian light is green the cars wait at its crossing: some shot shows the
// green lamp lit with cars on the road; the road and the crossing's stripes are there
// throughout, and the red lamp shows in other shots.
TEST_F(TownRoadTest, InAWindowCarsWaitAtTheCrossingWhileItsLightIsGreen) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    run.display = x.display;
    const testsupport::GameRunResult r = run.Play(kTownRoad, {"--seed", seed, "--scene", "World"});
    ASSERT_EQ(r.status, 0) << r.output;
    int greenWithCars = 0, red = 0;
    for (int i = 0; i < kShots; ++i) {
        const engine::Texture2D shot = run.Shot("town" + std::to_string(i) + ".png");
        ASSERT_GT(shot.width(), 0) << i;
        EXPECT_GT(Count(shot, Road), 400) << "the road, shot " << i;
        EXPECT_GT(Count(shot, Stripe), 20) << "the crossing, shot " << i;
        const bool green = Count(shot, GreenLamp) > 3;
        greenWithCars += green && Count(shot, CarPaint) > 40;
        red += Count(shot, RedLamp) > 3;
    }
    EXPECT_GT(greenWithCars, 0);
    EXPECT_GT(red, 0);
}

#endif

}  // namespace
