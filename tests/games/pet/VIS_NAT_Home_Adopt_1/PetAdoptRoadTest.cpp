// The lost-pet search from its portal: six pets found by walking to each with the stick,
// tapping it and choosing a right option, then the finish view, in the child's language;
// nothing is sent.
#include "games/pet/VIS_NAT_Home_Adopt_1/PetAdoptFixture.h"
#include "games/pet/common/PetSetChecks.h"
#include "support/LoopbackServer.h"

namespace petadopttest {
namespace {

TEST_F(PetAdoptTest, SixPetsFoundByWalkingAndChoosingReachTheFinishView) {
    DataManager::lang = LANGUAGE::EN;
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(host->bar->toWin, 6);
    // Its content came with its bundle set.
    ASSERT_TRUE(game->vfs.fromBundles() && game->soundsVfs.fromBundles());
    for (const char* name : {"City", "trash", "dog_pug", "cat_calico"})
        EXPECT_TRUE(game->vfs.primary.Get<ObjectTemplate>(name)) << name;
    EXPECT_TRUE(game->vfs.primary.Get<Sprite>("icon_outline_food_water"));
    for (const char* clip : {"companion_home_adopt_bad_1", "steps", "openmap"})
        EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>(clip)) << clip;
    pettest::ExpectOnlyTheChildsClipSet("vis_nat_home_adopt_1");
    // The map camera draws into a render texture the map panel shows.
    ASSERT_TRUE(game->mapCam->targetTexture && game->mapRaw);
    EXPECT_EQ(game->mapRaw->texture, game->mapCam->targetTexture->picture());
    ASSERT_TRUE(game->aEnv->clip) << "no music";
    EXPECT_EQ(game->aEnv->clip, game->soundsVfs.primary.Get<AudioClip>("babys_adventure")) << "the music is not the set's";
    ASSERT_TRUE(StepUntil([&] { return game->PlacedPets().size() == 6u; })) << "the pets were never placed";
    UntilSearching();
    EXPECT_EQ(game->countDownText->text, "06:00") << "the clock starts at six minutes";
    for (int k = 0; k < 6; ++k) {
        FindOne();
        ASSERT_TRUE(StepUntil([&] { return host->bar->winned == k + 1; }, 64 * 5)) << "pet " << k;
        EXPECT_EQ(game->petsFound, k + 1);
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    Seconds(1.0f);
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN) << "the language was switched";
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/attempt");
}

}  // namespace
}  // namespace petadopttest
