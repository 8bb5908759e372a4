// The pet bath from its portal: five steps of three cards, each answered by a tap that
// speaks the word and a second one that chooses it; the sponge step waits for the child to
// scrub the dirty pet with ten strokes; the finish view follows the fifth card's praise.
// Nothing is sent to the back end.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/pet/INTER_NAT_Home_Shower_1/Challenge_INTER_NAT_Home_Shower_1.h"
#include "games/pet/INTER_NAT_Home_Shower_1/DCCard2.h"
#include "games/pet/INTER_NAT_Home_Shower_1/INTER_NAT_Home_Shower_1Scene.h"
#include "games/pet/common/PetRealistic.h"
#include "games/pet/common/PetRealisticBath.h"
#include "games/pet/common/PetSetChecks.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"

namespace petbathtest {
namespace {

using namespace engine;
using namespace vandoria;
using Bath = Challenge_INTER_NAT_Home_Shower_1;

class PetBathTest : public activitysupport::ActivityRoadTest {
protected:
    PetBathTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(Bath::CODE, INTER_NAT_Home_Shower_1Scene::Build);
        Random::InitState(4);
        VFS::bundleSource = BundleAsset;
    }
    void Open() {
        game = OpenGame<Bath>(Bath::CODE);
        ASSERT_TRUE(game);
    }
    void UntilCards() {
        ASSERT_TRUE(StepUntil([&] { return !game->blockInteraction && game->optionsInGame.size() == 3; }, 64 * 20))
            << "no cards";
        Step();  // laid out
    }
    DCCard2* Card(bool right, int skip = 0) {
        for (auto& c : game->optionsInGame)
            if (c && c->correct == right && skip-- == 0) return c.get();
        return nullptr;
    }
    void TapCard(DCCard2* card) {
        ASSERT_TRUE(card);
        Tap(card->m_button.get());
    }
    AudioSource* Voice() const { return game->sounds[0].get(); }
    std::string Spoken() const { return Voice()->clip ? Voice()->clip->name : ""; }
    void UntilSilent() { ASSERT_TRUE(StepUntil([&] { return !Voice()->isPlaying(); }, 64 * 15)); }
    int Won() const { return host->bar->winned; }
    Vector2 PetOnScreen() const {
        Camera* cam = Camera::main();
        const Vector3 p = cam->WorldToScreenPoint(game->obj3dPet->transform()->position() + Vector3(0, 0.1f, 0));
        return Vector2(p.x, p.y);
    }

    Ref<Bath> game;
};

TEST_F(PetBathTest, FiveStepsWithTenScrubsReachTheFinishViewAndSendNothing) {
    SendAttemptsToServer();
    Open();
    UntilCards();
    ASSERT_TRUE(game->obj3dPet);
    EXPECT_NE(game->petName, "cat_white");
    // Its content came with its bundle set.
    ASSERT_TRUE(game->vfs.fromBundles() && game->soundsVfs.fromBundles());
    EXPECT_TRUE(game->vfs.primary.Get<ObjectTemplate>(game->petName));
    EXPECT_TRUE(game->vfs.primary.Get<ObjectTemplate>("world_bath"));
    EXPECT_TRUE(game->vfs.primary.Get<Sprite>("sponge"));
    EXPECT_TRUE(game->vfs.primary.Get<Sprite>("icon_outline_towel"));
    EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>("companion_pet_shower_intro"));
    EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>("towel_correct"));
    pettest::ExpectOnlyTheChildsClipSet("inter_nat_home_shower_1");
    EXPECT_FALSE(game->obj3dPet->IsClean()) << "the pet comes dirty";
    EXPECT_EQ(host->bar->toWin, 5);
    EXPECT_EQ(Spoken(), "companion_pet_shower_1");

    // A first tap speaks; A, B, A speaks A again; a tap while a word sounds does nothing.
    DCCard2* a = Card(false, 0);
    DCCard2* b = Card(false, 1);
    TapCard(a);
    EXPECT_EQ(Spoken(), a->id);
    TapCard(b);
    EXPECT_EQ(Spoken(), b->id);
    EXPECT_FALSE(a->touched);
    TapCard(a);
    EXPECT_EQ(Spoken(), a->id);
    EXPECT_FALSE(a->wrongmark->activeSelf());
    TapCard(a);
    EXPECT_FALSE(a->wrongmark->activeSelf()) << "answered while the word sounded";
    UntilSilent();
    TapCard(a);
    EXPECT_TRUE(a->wrongmark->activeSelf());
    EXPECT_EQ(Won(), 0);
    Seconds(1.1f);
    EXPECT_FALSE(a->wrongmark->activeSelf());

    const char* codes[] = {"UAC_ALLA", "UAC_AESB", "UAC_LEPE", "UAC_SELP", "UAC_PPLM"};
    Ref<PetRealistic> pet = game->obj3dPet;
    for (int step = 0; step < 5; ++step) {
        if (step > 0) UntilCards();
        EXPECT_EQ(Won(), step);
        EXPECT_EQ(game->obj3dPet.get(), pet.get()) << "the pet changed";
        DCCard2* right = Card(true);
        TapCard(right);
        UntilSilent();
        TapCard(right);
        EXPECT_TRUE(right->checkmark->activeSelf());
        EXPECT_EQ(game->currentAC, codes[step]);
        if (step == 2) {
            // Scrubbing: the bar holds at two until the tenth stroke; the cards stay blocked.
            Seconds(1.0f);
            ASSERT_TRUE(game->obj3dPetBath->active);
            EXPECT_TRUE(game->m_cursor->gameObject()->activeSelf());
            const Vector2 at = PetOnScreen();
            int strokes = 0;
            while (game->obj3dPetBath->petDirtPercent > 0 && strokes < 30) {
                EXPECT_EQ(Won(), 2);
                EXPECT_TRUE(game->blockInteraction);
                EXPECT_FALSE(pet->IsClean()) << "clean before the last stroke";
                Drag(at - Vector2(50, 0), at + Vector2(50, 0), 40);
                ++strokes;
            }
            EXPECT_EQ(game->obj3dPetBath->petDirtPercent, 0);
            Seconds(0.3f);
            EXPECT_TRUE(pet->IsClean());
        }
        if (step < 4) ASSERT_TRUE(StepUntil([&] { return Won() == step + 1; }, 64 * 10)) << "step " << step + 1;
    }
    // The finish view after the last praise and half a second.
    ASSERT_TRUE(StepUntil([&] { return Won() == 5; }, 64 * 10));
    const float praised = Time::time();
    const float praise = Voice()->clip ? Voice()->clip->length : 0.0f;
    EXPECT_EQ(Spoken(), "hair_comb_correct");
    ASSERT_TRUE(StepUntil([] { return ActivityManager::activityFinished; }, 64 * 20)) << "never finished";
    EXPECT_NEAR(Time::time() - praised, praise + 0.5f, 0.1f);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    Seconds(1.0f);
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/attempt") << r.method;
}

}  // namespace
}  // namespace petbathtest
