// The pet runner's rules on its real scene: coin rows, obstacles by speed, power-up timing,
// what the pet meets on the road, swipes and keys.
#include <set>

#include "games/pet/KIN_VIS_Runner_Pets_1/PetRunnerFixture.h"

namespace petrunnertest {
namespace {

// Calls the static helper directly, so no scene is opened. The last two arguments are the limits.
// (20, 10) is about 22.4 long, under 25, and gives 0. A swipe of exactly 0.5 s also gives 0, so
// the time limit is exclusive.
TEST(PetRunnerSwipes, TheDominantAxisDecidesATieIsVerticalAndSlowOrShortSwipesCountNot) {
    struct Case {
        const char* what;
        Vector2 to;
        float seconds;
        // 1 and -1 move a lane right or left, 2 jumps, 0 does nothing.
        int action;
    } cases[] = {
        {"right", {100, 10}, 0.2f, 1},  {"left", {-100, 10}, 0.2f, -1}, {"up", {10, 100}, 0.2f, 2},
        {"down", {10, -100}, 0.2f, 0},  {"tie", {60, 60}, 0.2f, 2},     {"slow", {100, 0}, 0.5f, 0},
        {"short", {20, 10}, 0.2f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KIN_VIS_Runner_Player::SwipeAction(Vector2(0, 0), c.to, c.seconds, 25.0f, 0.5f), c.action) << c.what;
}

TEST_F(PetRunnerTest, CoinRowsFollowTheirGapAndAShortGapGivesARowOfThree) {
    Open();
    for (int gap : {3, 4, 9}) {
        for (int run = 0; run < 10; ++run) {
            // All three are set by hand so that each run starts at the beginning of a gap,
            // whatever the row before left in them.
            game->minGapRoads = gap;
            game->currentGap = 0;
            game->coinCount = 0;
            for (int i = 0; i < gap; ++i) EXPECT_FALSE(game->ShouldSpawnCoins()) << "a coin in the gap of " << gap;
            // Counts the true answers up to the false one that ends the row. For a gap of 3, calls
            // 1 to 3 are false, 4 to 6 true and 7 false. The bound of 20 stops a row that would
            // never end.
            int row = 0;
            while (game->ShouldSpawnCoins()) ASSERT_LT(++row, 20);
            // A gap of 9 allows rows of 3 to 7. For 3 and 4 the range from 3 up to gap - 1 is
            // empty, so the row is a fixed three.
            if (gap < 5)
                EXPECT_EQ(row, 3) << "gap " << gap;
            else
                EXPECT_TRUE(row >= 3 && row < gap - 1) << "gap " << gap << " row " << row;
            EXPECT_GE(game->minGapRoads, 3);
            EXPECT_LT(game->minGapRoads, 10);
            EXPECT_TRUE(game->xPosCoin == -0.8f || game->xPosCoin == 0.0f || game->xPosCoin == 0.8f);
        }
    }
}

TEST_F(PetRunnerTest, ObstaclesComeWithSpeed) {
    Open();
    const std::string base = "prefabs/obstacles/";
    // Each speed lies between whole numbers and adds one name to the set before it, so the table
    // shows that a kind joins between two speeds, not the exact threshold.
    struct Case {
        float speed;
        std::set<std::string> names;
    } cases[] = {
        {9.9f, {"rock_1", "fence"}},
        {10.5f, {"rock_1", "fence", "bin"}},
        {11.5f, {"rock_1", "fence", "bin", "logs"}},
        {12.5f, {"rock_1", "fence", "bin", "logs", "fence-broken"}},
        {13.5f, {"rock_1", "fence", "bin", "logs", "fence-broken", "bike"}},
    };
    ASSERT_EQ(game->obstacles.size(), 6u);
    for (const Case& c : cases) {
        game->gameSpeed = c.speed;
        std::set<std::string> seen;
        // Every expected name has to turn up, not just no wrong one, so the draws are many: with
        // six equally likely kinds, 300 draws would practically never miss one.
        for (int i = 0; i < 300; ++i) {
            const ObstacleRunner* o = game->PickObstacle();
            ASSERT_TRUE(o && o->go);
            seen.insert(o->go->name.substr(o->go->name.rfind('/') + 1));
        }
        EXPECT_EQ(seen, c.names) << "speed " << c.speed;
    }
}

TEST_F(PetRunnerTest, PowerUpsComeThirtySecondsAfterAResetThenAMinuteApart) {
    Open();
    game->StopAllCoroutines();  // the countdown held: nothing recycles meanwhile
    game->ClearGame();
    const float reset = Time::time();
    bool first = false;
    while (!first) {
        // A true answer also starts the next wait: the second loop measures its minute from here
        // although no power-up is put on the road.
        first = game->ShouldSpawnPowerUp();
        if (!first) Step();
        ASSERT_LT(Time::time() - reset, 32.0f);
    }
    EXPECT_NEAR(Time::time() - reset, 30.0f, 1.0f);
    const float at = Time::time();
    bool second = false;
    while (!second) {
        Step();
        second = game->ShouldSpawnPowerUp();
        ASSERT_LT(Time::time() - at, 62.0f);
    }
    EXPECT_NEAR(Time::time() - at, 60.0f, 1.0f);
}

TEST_F(PetRunnerTest, CoinsObstaclesAndPowerUpsMetOnTheRoad) {
    Open();
    UntilRunning();
    // One piece brought just ahead of the pet with what it should meet.
    auto meet = [&](auto fill) {
        // The other pieces are emptied so that the pet meets nothing but what fill adds. The piece
        // lies at x 0, the middle lane, where the pet stays because this test never swipes.
        for (auto& road : game->roadsPool) road->Clear();
        KIN_VIS_Runner_Road* road = game->roadsPool.back().get();
        road->gameObject()->SetActive(true);
        road->transform()->SetPosition(Vector3(0, 0, pet->transform()->position().z + 1.0f));
        fill(road);
        Seconds(0.25f);
    };
    meet([](KIN_VIS_Runner_Road* r) { r->ShowCoins(0.0f); });
    EXPECT_EQ(game->totalCoins, 1);
    // One coin raises the pitch by 0.01 from 1.
    EXPECT_FLOAT_EQ(game->sfxCoinPitch, 1.01f);
    game->gameSpeed = 5.0f;  // rocks and fences only
    const float beforePower = Time::time();
    meet([&](KIN_VIS_Runner_Road* r) { r->ShowPowerUp(game->prefabPowerUp); });
    ASSERT_TRUE(game->powerUpActive);
    EXPECT_EQ(game->sounds[2]->clip->name, "POL-magical-sun-short");
    meet([](KIN_VIS_Runner_Road* r) { r->AddObstacles(0.0f); });
    EXPECT_EQ(game->gameStatus, Status::Playing) << "a powered pet crashed";
    // A second power-up is consumed without lengthening the first.
    Seconds(5.0f);
    // Taken about 5.5 s after the first; if it restarted the timer, the power would last past 20 s
    // and break the 15.3 s bound below.
    meet([&](KIN_VIS_Runner_Road* r) { r->ShowPowerUp(game->prefabPowerUp); });
    ASSERT_TRUE(StepUntil([&] { return !game->powerUpActive; }, 64 * 15));
    // Taken within the quarter second of the meeting: 15 s from then.
    EXPECT_GT(Time::time() - beforePower, 15.0f);
    EXPECT_LT(Time::time() - beforePower, 15.3f);
    EXPECT_EQ(game->sounds[2]->clip->name, "POL-chubby-cat-short");
    // The same meeting that the powered pet survived now ends the run, which shows that the
    // power-up made the difference.
    meet([](KIN_VIS_Runner_Road* r) { r->AddObstacles(0.0f); });
    EXPECT_EQ(game->gameStatus, Status::GameOver);
    EXPECT_EQ(game->sounds[1]->clip->name, "impact");
}

TEST_F(PetRunnerTest, OnADesktopTheUpArrowJumpsOnlyFromTheGround) {
    Open();
    // Has to follow Open, which sets the platform to Android, where a second swipe in the air does
    // jump again.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    UntilRunning();
    // The release gets a step of its own, so the next press of the same key counts as a new one.
    auto key = [&](KeyCode k) {
        InputSimulator::PressKey(k);
        Step();
        InputSimulator::ReleaseKey(k);
        Step();
    };
    key(KeyCode::UpArrow);
    EXPECT_FALSE(pet->grounded);
    Seconds(0.3f);
    const float hang = pet->momentumTime;
    key(KeyCode::UpArrow);
    // Exact equality works because the hang time does not run down in flight; a second jump would
    // raise it.
    EXPECT_EQ(pet->momentumTime, hang) << "jumped again in the air";
    // A lane change in the air brings the pet down.
    key(KeyCode::RightArrow);
    EXPECT_EQ(pet->xPositionIndex, 2);
    EXPECT_FLOAT_EQ(pet->yActualPos, 0.1f);
}

}  // namespace
}  // namespace petrunnertest
