// The runner on a long run: a minute of running with coins and power-ups (the obstacles
// left out so the run never ends). The pieces and coins are pooled, so the scene holds as
// many objects at the end as after the first lap. (Its frame time is measured in bench/.)
#include "games/pet/KIN_VIS_Runner_Pets_1/PetRunnerFixture.h"

namespace petrunnertest {
namespace {

TEST_F(PetRunnerTest, ALongRunKeepsItsObjectsPooled) {
    Open();
    game->obstacles.clear();
    UntilRunning();
    Seconds(10.0f);  // the first pieces recycled
    const size_t objects = FindObjectsOfType<Transform>(true).size();
    Seconds(50.0f);
    EXPECT_EQ(game->gameStatus, Status::Playing);
    EXPECT_GT(game->totalDistance, 45);
    EXPECT_GT(game->totalCoins, 0);
    EXPECT_GT(game->zLastRoadPos, 40.0f * 3.0f * 3.0f) << "the road was rebuilt ahead several times";
    EXPECT_LE(FindObjectsOfType<Transform>(true).size(), objects + 8) << "objects pile up on a long run";
}

}  // namespace
}  // namespace petrunnertest
