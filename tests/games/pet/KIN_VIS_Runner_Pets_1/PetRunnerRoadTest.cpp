// The pet runner from its portal: swipes change lanes and jump (also in the air), the run
// goes on until the pet crashes into an obstacle, play again starts a fresh run on cleared
// pieces, and the exit leaves for the world; nothing is ever sent to the back end.
#include "games/pet/KIN_VIS_Runner_Pets_1/PetRunnerFixture.h"

#include "games/pet/common/PetSetChecks.h"
#include "support/LoopbackServer.h"

namespace petrunnertest {
namespace {

TEST_F(PetRunnerTest, ARunBySwipesEndsInACrashPlayAgainStartsAfreshAndTheExitSendsNothing) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(game->UNAME_AC, "UAC_RUNP");
    ASSERT_EQ(game->roadsPool.size(), 40u);
    EXPECT_EQ(Filled(), 0) << "the first run starts on 40 empty pieces";
    EXPECT_TRUE(game->petName == "cat_tabby_orange" || game->petName == "dog_labrador");
    EXPECT_EQ(game->player->name, "player");
    // Its content came with its bundle set.
    ASSERT_TRUE(game->vfs.fromBundles() && game->soundsVfs.fromBundles());
    for (const std::string name : {game->petName, std::string("prefabs/Road"), std::string("prefabs/Coin"),
                                   game->powerUpName, std::string("prefabs/obstacles/fence")})
        EXPECT_TRUE(game->vfs.primary.Get<ObjectTemplate>(name)) << name;
    for (const char* clip : {"running", "coin_pickup_sound", "3", "companion_expression_lets_go"})
        EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>(clip)) << clip;
    pettest::ExpectOnlyTheChildsClipSet("kin_vis_runner_pets_1");
    for (const char* tune : {"POL-chubby-cat-short", "POL-magical-sun-short"})
        EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>(tune)) << tune << " is not in the set";
    EXPECT_GE(game->gameSpeed, 10.0f);
    EXPECT_LE(game->gameSpeed, 14.0f);
    UntilRunning();
    EXPECT_EQ(game->uiTextCountdown->text, "");

    // Lanes by sideways swipes, the outer lane a wall.
    EXPECT_EQ(pet->xPositionIndex, 1);
    Swipe(Vector2(1, 0));
    EXPECT_EQ(pet->xPositionIndex, 2);
    Swipe(Vector2(1, 0));
    EXPECT_EQ(pet->xPositionIndex, 2);
    Swipe(Vector2(-1, 0));
    Swipe(Vector2(-1, 0));
    EXPECT_EQ(pet->xPositionIndex, 0);
    Seconds(0.6f);
    EXPECT_NEAR(pet->transform()->position().x, -0.8f, 0.01f);
    // Up jumps; up again in the air restarts the hang; down does nothing.
    Swipe(Vector2(0, 1));
    EXPECT_FALSE(pet->grounded);
    Seconds(0.4f);
    const float hang = pet->momentumTime;
    Swipe(Vector2(0, 1));
    EXPECT_GT(pet->momentumTime, hang);
    ASSERT_TRUE(StepUntil([&] { return pet->grounded; }, 64 * 3)) << "never landed";
    EXPECT_NEAR(pet->transform()->position().y, 0.1f, 1e-4f);
    Swipe(Vector2(0, -1));
    EXPECT_TRUE(pet->grounded);
    EXPECT_EQ(pet->xPositionIndex, 0);

    // Running on: pieces recycle ahead, the distance counts about a metre a second, until a crash.
    const float from = Time::time();
    const int metres = game->totalDistance;
    ASSERT_TRUE(StepUntil([&] { return game->gameStatus == Status::GameOver; }, 64 * 120)) << "never crashed";
    const float ran = Time::time() - from;
    EXPECT_NEAR(game->totalDistance - metres, ran, 1.5f);
    EXPECT_GT(game->zLastRoadPos, 40.0f * 3.0f) << "no piece recycled";
    EXPECT_EQ(game->uiTextDistance->text, std::to_string(game->totalDistance) + "m");
    ASSERT_TRUE(StepUntil([&] { return game->m_canvasGroup->interactable; }, 64 * 3)) << "no play-again";
    EXPECT_FLOAT_EQ(game->m_canvasGroup->alpha, 1.0f);
    EXPECT_EQ(game->sfxCoinPitch, 1.0f);

    Tap(game->btnPlayAgain.get());
    EXPECT_EQ(game->gameStatus, Status::Init);
    EXPECT_EQ(game->totalCoins, 0);
    EXPECT_EQ(game->totalDistance, 0);
    EXPECT_EQ(Filled(), 0) << "play again leaves pieces filled";
    UntilRunning();
    EXPECT_FALSE(game->m_canvasGroup->interactable);

    Tap(host->canvasGroupButtonExit->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << "not back in the world; " << Active();
    Seconds(1.0f);
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/attempt") << r.method;
    EXPECT_TRUE(queued.empty());
}

}  // namespace
}  // namespace petrunnertest
