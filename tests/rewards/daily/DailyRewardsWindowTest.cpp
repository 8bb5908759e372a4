// The calendar in the game's executable on the X server, against the local back end: a child
// whose day 2 was claimed more than a day ago opens the houses menu, taps the top bar's gift
// button and sees day 3 ready (white on green) beside two claimed days and the closed chest;
// the claim pays the day's coins.
#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"

#include "rewards/daily/DailyRewardsManager.h"
#include "support/EngineFixture.h"
#include "support/GameRun.h"
#include "support/LocalBackend.h"
#include "support/XvfbServer.h"

namespace {

using vandoria::DailyReward;
using vandoria::DailyRewardsManager;

constexpr const char* kCalendarRoad = R"(timeout 60
expect scene MenuHouses
expect log <daily> CURRENT DAY IS 3 ID DAILY_REWARD_CURRENT_DAY1
wait 1
tap ButtonDailyRewards
wait 4
shot calendar.png
tap ButtonClaim
expect log <daily> Give Item To Player: ID coins x 30
wait 1
shot claimed.png
quit
)";

engine::Color At(const engine::Texture2D& t, int x, int y) { return t.GetPixel(x, t.height() - 1 - y); }

TEST(DailyRewardsWindowTest, DayThreeReadyOnTheCalendar) {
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
        "children": [{"childId": 1, "name": "Leo Martin", "age": 5, "colorAvatar": "FF8800"}]})");

    // Days 1 and 2 claimed, the last claim a day and a bit ago.
    std::vector<DailyReward> cycle = {{"coins", 20, 20, {1}, true},    {"pet_all_ball", 1, 1, {2}, true},
                                      {"coins", 30, 30, {3}, false},   {"pet_all_water", 1, 1, {4}, false},
                                      {"coins", 40, 40, {5}, false},   {"pet_dog_bone", 1, 1, {6}, false},
                                      {"coins", 100, 100, {7}, false}, {"pet_all_hat_party", 1, 1, {7}, false}};
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    testsupport::GameRun run;
    run.environment = backend.GameEnvironment();
    run.executable = VANDORIA_EXECUTABLE;
    run.dataFolder = folder.path() + "/data";
    run.display = x.display;
    run.KeepShotsBeside("daily");
    const nlohmann::json prefs = {{"DAILY_REWARD_CURRENT_DAY1", 3},
                                  {"DAILY_REWARD_LAST_UNIX_TIME1", now - 86400 - 600},
                                  {"DAILY_FIRST_UNIQUE_DAY_DELAY1", 1},
                                  {"DAILY_REWARD_LOCAL_REWARDS_LIST1", DailyRewardsManager::ListText({cycle})}};
    ASSERT_TRUE(engine::WriteFileAtomic(run.dataFolder + "/playerprefs.json", prefs.dump()));

    const auto r = run.Play(kCalendarRoad, {"--seed", seed, "--scene", "MenuHouses", "--size", "1280x800"});
    ASSERT_EQ(r.status, 0) << r.output;

    const engine::Texture2D shot = run.Shot("calendar.png");
    ASSERT_GT(shot.width(), 0);
    // The ready day's green, the other cards' sand, the chest's wood and the coins' gold.
    int green = 0, sand = 0, wood = 0, gold = 0;
    std::set<int> colours;
    for (int py = 0; py < shot.height(); py += 2)
        for (int px = 0; px < shot.width(); px += 2) {
            const engine::Color c = At(shot, px, py);
            green += c.r < 0.1f && c.g > 0.7f && c.g < 0.82f && c.b > 0.38f && c.b < 0.5f;
            sand += c.r > 0.97f && c.g > 0.92f && c.g < 0.97f && c.b > 0.78f && c.b < 0.85f;
            wood += std::abs(c.r - 0.72f) < 0.05f && std::abs(c.g - 0.42f) < 0.05f && std::abs(c.b - 0.18f) < 0.05f;
            gold += c.r > 0.95f && c.g > 0.72f && c.g < 0.85f && c.b < 0.3f;
            colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 + static_cast<int>(c.b * 7));
        }
    EXPECT_GT(green, 1500) << "no ready card or claim button";
    EXPECT_GT(sand, 3000) << "no waiting cards";
    EXPECT_GT(wood, 300) << "no chest";
    EXPECT_GT(gold, 300) << "no coins";
    EXPECT_GT(colours.size(), 12u);
}

}  // namespace
