// Easter in the game's executable on the X server, against the local back end: with Easter
// switched on and seven eggs found, the linguistic world gets its rabbit beside the
// companion; a tap on the rabbit walks the companion onto it, the rabbit floats away and the
// Easter window shows 7 eggs for 21 coins; the redeem pays them, and the world's season
// button shows the hunt's first view.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

constexpr const char* kEasterRoad = R"(timeout 40
expect scene World
expect log <season><easter> - The rabbit runs
wait 0.2
shot rabbit.png
tap rabbit_easter
expect log <season><easter> - The rabbit is caught
wait 2.5
expect text 21 visible
shot redeem.png
tap ButtonRedeem
expect log <coins><season> - ADDED COINS 21
wait 1.5
tap ButtonSeason
wait 1
expect text Easter egg hunt! visible
shot info.png
tap ButtonGotIt
wait 1
shot world.png
quit
)";

engine::Color At(const engine::Texture2D& t, int x, int y) { return t.GetPixel(x, t.height() - 1 - y); }

struct Counts {
    int white = 0, gold = 0, pink = 0, green = 0;
    std::set<int> colours;
};

// Counts over the middle of the screen, where the window stands.
Counts Middle(const engine::Texture2D& t) {
    Counts n;
    for (int py = t.height() / 6; py < t.height() * 5 / 6; py += 2)
        for (int px = t.width() / 4; px < t.width() * 3 / 4; px += 2) {
            const engine::Color c = At(t, px, py);
            n.white += c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
            n.gold += c.r > 0.95f && c.g > 0.7f && c.g < 0.85f && c.b < 0.3f;
            n.pink += c.r > 0.95f && c.g > 0.55f && c.g < 0.68f && c.b > 0.72f && c.b < 0.85f;
            n.green += c.r < 0.15f && c.g > 0.7f && c.g < 0.85f && c.b > 0.5f && c.b < 0.62f;
            n.colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 +
                             static_cast<int>(c.b * 7));
        }
    return n;
}

TEST(EasterWindowRoadTest, TheCaughtRabbitRedeemsSevenEggsForTwentyOneCoins) {
    testsupport::XvfbServer& x = testsupport::XvfbServer::Shared();
    if (!x.running()) GTEST_SKIP() << x.why;
    testsupport::TempDir folder;
    testsupport::LocalBackend backend(folder.path() + "/backend");
    std::string error;
    ASSERT_TRUE(backend.Start(&error)) << error;
    const auto seeded = backend.Seed(nlohmann::json::parse(
        R"({"account": {"email": "ana@mail.com", "language": {"isoCode": "EN"},
                        "secondaryLanguage": {"isoCode": "ES"}},
            "password": "pw-secret-1",
            "children": [{"name": "Leo Martin", "age": 5, "colorAvatar": "FF8800"}]})"));
    ASSERT_EQ(seeded.status, 200) << seeded.body;
    const std::string seed = folder.path() + "/seed.json";
    engine::WriteFileAtomic(seed, R"({"account": "ana@mail.com", "password": "pw-secret-1", "language": "EN",
        "children": [{"childId": 1, "name": "Leo Martin", "age": 5, "colorAvatar": "FF8800"}], "world": "LIN"})");

    testsupport::GameRun run;
    run.environment = backend.GameEnvironment();
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("easter");
    // Easter is on, seven eggs are found, and this year's window was shown already (the
    // rabbit is caught before it would open).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const nlohmann::json prefs = {{"EVENT_EASTER", 1},
                                  {"SEASON_EGGS_1", 7},
                                  {"EASTER_DISPLAY_WINDOWS_" + std::to_string(local.tm_year + 1900), 1}};
    ASSERT_TRUE(engine::WriteFileAtomic(run.dataFolder + "/playerprefs.json", prefs.dump()));
    // The world's eggs of this round were all found just now: none comes back for 12 hours,
    // so the count stays at seven while the companion walks (a plain file reads as it is).
    const nlohmann::json eggs = {{"year", local.tm_year + 1900},
                                 {"month", local.tm_mon + 1},
                                 {"day", local.tm_mday},
                                 {"hour", local.tm_hour},
                                 {"minute", local.tm_min},
                                 {"seconds", 0},
                                 {"eggs", {{{"land", "L0"}, {"positions", nlohmann::json::array()}}}}};
    std::filesystem::create_directories(run.dataFolder + "/1/Eggs");
    ASSERT_TRUE(engine::WriteFileAtomic(run.dataFolder + "/1/Eggs/egg_world_lin.json", eggs.dump()));

    const auto r = run.Play(kEasterRoad, {"--seed", seed, "--scene", "World", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    // The rabbit's pink inner ears and nose beside the companion (no egg has come yet; the
    // world is still fading in).
    const engine::Texture2D rabbit = run.Shot("rabbit.png");
    ASSERT_GT(rabbit.width(), 0);
    int pink = 0;
    for (int py = 0; py < rabbit.height(); py += 2)
        for (int px = 0; px < rabbit.width(); px += 2) {
            const engine::Color c = At(rabbit, px, py);
            pink += c.r > 0.3f && c.r > 1.4f * c.g && c.b > 1.3f * c.g && c.b < c.r;
        }
    EXPECT_GT(pink, 30) << "no rabbit";

    const engine::Texture2D redeem = run.Shot("redeem.png");
    ASSERT_GT(redeem.width(), 0);
    const Counts window = Middle(redeem);
    EXPECT_GT(window.white, 20000) << "no window";
    EXPECT_GT(window.gold, 400) << "no coins";
    EXPECT_GT(window.pink, 400) << "no egg";
    EXPECT_GT(window.green, 1500) << "no redeem button";
    EXPECT_GT(window.colours.size(), 12u);

    const Counts info = Middle(run.Shot("info.png"));
    EXPECT_GT(info.pink, 400) << "no egg";
    EXPECT_GT(info.white, 20000) << "the season button opens the window";
    EXPECT_GT(info.green, 1000) << "no got-it button";

    // The world again.
    const engine::Texture2D world = run.Shot("world.png");
    ASSERT_GT(world.width(), 0);
    EXPECT_LT(Middle(world).white, 20000) << "the window closed";
}

}  // namespace
