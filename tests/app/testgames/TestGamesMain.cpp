// The game's executable with the test games registered beside its own scenes, so a road
// script can walk into a portal of a sample world and play one (the test game, the tracing
// test game), the water cube's stage and the last level of the second sequence set (test
// builds only).
#include "app/GameMain.h"
#include "app/testgames/SequencesLevelStage.h"
#include "app/testgames/WaterCubeStage.h"
#include "support/activity/TestGame.h"
#include "support/widgets/TracingTestGame.h"

int main(int argc, char** argv) {
    return vandoria::GameMain(argc, argv, [] {
        activitysupport::RegisterTestGames();
        testgames::RegisterWaterCubeStage();
        testgames::RegisterSequencesLevelStage();
        testgames::RegisterTracingTestGame();
    });
}
