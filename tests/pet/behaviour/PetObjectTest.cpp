// The pet's behaviour over time in the plain view its builder makes: sleep and naps, taps,
// chases and their bounds, the animation states.
#include "pet/behaviour/PetObject.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include "pet/items/PetObjectItem.h"
#include "pet/support/PetFixture.h"

namespace pettest {
namespace {

class PetObjectTest : public PetTest {
protected:
    // A fixed seed makes the pet's random choices the same on each run, which the checks by time
    // and position below rely on.
    PetObjectTest() { Random::InitState(43); }
    // Hunger is held at 100 so that just play and sleep vary. The returned reference is the live
    // pet, so a test sees its levels change as time runs.
    ZukaPet& Open(float play, float sleep) {
        ZukaPet& pet = GivePets("pet_dog_1", 100, play, sleep);
        // EXPECT is used because the ASSERT macros need a void function. A failed opening
        // therefore does not stop the test, and each test checks Pet() itself.
        EXPECT_TRUE(OpenPetView("PetViewVR"));
        Frames(2);
        return pet;
    }
};

// The levels traced: 10 at the start, 11 after 10 s of sleep, and 13 when the nap ends at 15 s.
// The pet is then up from about 15 s, so the check at 44.5 s still finds it awake and the one at
// 46 s finds it asleep again.
TEST_F(PetObjectTest, AtSleep10ThePetSleepsAtOnceGainsAPointAfter10SecondsAndWakesFromItsNapWith13) {
    ZukaPet& dog = Open(100, 10);
    ASSERT_NE(Pet(), nullptr);
    EXPECT_TRUE(Pet()->isSleeping);
    Seconds(10.5f);
    EXPECT_FLOAT_EQ(dog.sleep, 11.0f);
    Seconds(5.0f);  // the nap of 15 s ends with its rest of 2
    EXPECT_FLOAT_EQ(dog.sleep, 13.0f);
    EXPECT_FALSE(Pet()->isSleeping);
    EXPECT_FALSE(Pet()->wasWalkingToSleep);
    Seconds(29.0f);
    EXPECT_FALSE(Pet()->isSleeping) << "over 10, it stays up 30 s";
    Seconds(1.5f);
    EXPECT_TRUE(Pet()->isSleeping);
}

TEST_F(PetObjectTest, AtSleep20ThePetSleepsOnly30SecondsAfterTheStart) {
    Open(100, 20);
    ASSERT_NE(Pet(), nullptr);
    // The two checks, at 29 s and 30.5 s, enclose the 30 s wait. A pet at sleep 10 skips this
    // wait, as the test before shows.
    Seconds(29.0f);
    EXPECT_FALSE(Pet()->isSleeping);
    Seconds(1.5f);
    EXPECT_TRUE(Pet()->isSleeping);
}

TEST_F(PetObjectTest, TheSixthTapAtPlay49AddsFivePlayAndAt50OnlyTurnsThePet) {
    // The two values lie on either side of the limit: 49 becomes 54 with the sixth tap, and 50
    // stays 50. The scene is opened again for each, so the tap count starts from zero.
    for (const float play : {49.0f, 50.0f}) {
        SCOPED_TRACE(play);
        ZukaPet& dog = Open(play, 100);
        ASSERT_NE(Pet(), nullptr);
        // The point is taken once, 0.35 above the pet's origin so that it falls on the body, and
        // used for all six taps.
        const Vector2 at = ScreenOf(Pet()->transform()->position() + Vector3(0, 0.35f, 0));
        for (int i = 0; i < 5; ++i) TapAt(at);
        EXPECT_EQ(Pet()->petTouchCount, 5);
        EXPECT_FLOAT_EQ(dog.play, play);
        TapAt(at);
        // The count goes back to zero on the sixth tap whether or not play was added.
        EXPECT_EQ(Pet()->petTouchCount, 0);
        EXPECT_FLOAT_EQ(dog.play, play < 50 ? play + 5 : play);
        EXPECT_EQ(Pet()->lastAnimation, "touched");
    }
}

TEST_F(PetObjectTest, AChaseGivesUpPastTenInThePlainViewButRunsOnInAR) {
    for (const bool ar : {false, true}) {
        SCOPED_TRACE(ar ? "AR" : "plain");
        Open(100, 100);
        PetObject* pet = Pet();
        ASSERT_NE(pet, nullptr);
        PetsManager::instance->inARMode = ar;
        GameObject* far = GameObject::Create("FarItem");
        // The item has the pet's own z, so the chase runs along x and the x position alone tells
        // how far it got.
        far->transform()->SetPosition(Vector3(12.0f, 0.0f, pet->transform()->position().z));
        auto* item = far->AddComponent<PetObjectItem>();
        item->radiusOfDetection = 1.0f;
        pet->FollowItem(item);
        float maxX = 0.0f;
        // At 64 frames a second this is at most 16 s, enough to pass the limit of 10 and an end
        // for the AR case, where the chase may still be going on.
        for (int i = 0; i < 16 * 64 && pet->petObjectItemChase; ++i) {
            Frames(1);
            // The furthest x is kept, because a pet that has given up may turn back before the
            // loop is checked.
            maxX = std::max(maxX, pet->transform()->position().x);
        }
        if (ar) {
            EXPECT_GT(maxX, 11.0f) << "it ran on to the item";
        } else {
            EXPECT_FALSE(pet->petObjectItemChase);
            EXPECT_GT(maxX, 10.0f);
            EXPECT_LT(maxX, 10.2f) << "it gave up as soon as it passed 10";
        }
    }
}

TEST_F(PetObjectTest, SleepIsNotTheLastStateSoARunAfterItIsPlayedAgainButARepeatedRunIsNot) {
    Open(100, 100);
    PetObject* pet = Pet();
    ASSERT_NE(pet, nullptr);
    pet->AnimationHandler("run");
    EXPECT_EQ(pet->lastAnimation, "run");
    // A value that no state uses: if it is still there after "sleep", the handler did not write
    // the field.
    pet->lastAnimation = "marker";
    pet->AnimationHandler("sleep");
    EXPECT_EQ(pet->lastAnimation, "marker") << "sleep is not recorded";
    EXPECT_TRUE(pet->am->GetBool("is_sleeping"));
    pet->AnimationHandler("run");
    EXPECT_EQ(pet->lastAnimation, "run");
    EXPECT_FALSE(pet->am->GetBool("is_sleeping"));
    // The flag is set by hand as a probe. The run that was played above cleared it, so finding it
    // still set after the second "run" shows that the handler left before touching the animator.
    pet->am->SetBool("is_sleeping", true);
    pet->AnimationHandler("run");  // a repeat: nothing happens
    EXPECT_TRUE(pet->am->GetBool("is_sleeping"));
}

TEST_F(PetObjectTest, ATiredPetSentToRestWithoutAHouseStandsIdle) {
    Open(100, 100);
    PetObject* pet = Pet();
    ASSERT_NE(pet, nullptr);
    // The zero vector stands for "no house" here and for "no target" in targetWalk, so a position
    // of exactly zero cannot be used as a real goal.
    ASSERT_EQ(PetsManager::instance->housePosition, Vector3::zero());
    pet->ActionWantToRest(PetsManager::instance->housePosition);
    EXPECT_TRUE(pet->wasWalkingToSleep);
    EXPECT_EQ(pet->targetWalk, Vector3::zero()) << "no house, no walk";
    // Measured after the order to rest, so that any step taken in the next 12 s counts as a
    // failure.
    const Vector3 at = pet->transform()->position();
    Seconds(12.0f);
    EXPECT_LT(Vector3::Distance(pet->transform()->position(), at), 0.01f) << "the idle actions stay put off";
}

TEST_F(PetObjectTest, ACatchWhileSentToRestStartsANapThatTakesSleepPast100AsPinned) {
    ZukaPet& dog = Open(100, 95);
    PetObject* pet = Pet();
    ASSERT_NE(pet, nullptr);
    // Set by hand to put the pet on its way to rest without a walk. The catch below then takes the
    // branch that starts a nap.
    pet->wasWalkingToSleep = true;
    GameObject* near = GameObject::Create("NearItem");
    // Placed on the pet itself, so the chase ends in a catch almost at once.
    near->transform()->SetPosition(pet->transform()->position());
    auto* item = near->AddComponent<PetObjectItem>();
    pet->FollowItem(item);
    Seconds(1.5f);
    EXPECT_FALSE(pet->petObjectItemChase) << "caught";
    // Two ways of adding sleep meet here: the catch goes through the cap, 95 + 10 = 105 cut to
    // 100, while the nap's end adds to the field directly, 100 + 15 = 115.
    EXPECT_FLOAT_EQ(dog.sleep, 100.0f) << "the catch's 10 are capped";
    EXPECT_FALSE(pet->isSleeping) << "rested enough, it is up again the next frame";
    EXPECT_TRUE(pet->wasWalkingToSleep) << "until the nap ends";
    Seconds(15.0f);
    EXPECT_FLOAT_EQ(dog.sleep, 115.0f) << "the nap's 15 are added directly";
    EXPECT_FALSE(pet->wasWalkingToSleep);
}

}  // namespace
}  // namespace pettest
