// The droppings left while the child was away, counted when a pet scene opens.
#include "pet/items/PetPoo.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

#include "pet/support/PetFixture.h"

namespace pettest {
namespace {

class PetPooTest : public PetTest {
protected:
    int Lying() const {
        int n = 0;
        if (!PetPoo::instance || !PetPoo::instance->pooContainer) return 0;
        for (Transform* t : PetPoo::instance->pooContainer->transform()->children())
            n += t->gameObject()->name == PetPoo::POO_NAME;
        return n;
    }
};

TEST_F(PetPooTest, AFirstVisitStoresTheTimeAndMakesNone) {
    Debug::Capture log;
    ZukaPet& dog = GivePets("pet_dog_1", 100, 80, 100);
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_EQ(Lying(), 0);
    EXPECT_FALSE(PlayerPrefs::GetString(PetPoo::SAVED_TIME, "").empty());
    EXPECT_TRUE(log.Contains("Fecha incorrecta para los Poo : "));
    EXPECT_FLOAT_EQ(dog.play, 80.0f);
}

TEST_F(PetPooTest, FourAndAHalfHoursAwayLeaveTwoAndThreeHoursNone) {
    ZukaPet& dog = GivePets("pet_dog_1", 100, 80, 100);
    PlayerPrefs::SetString(PetPoo::SAVED_TIME, PetPoo::NowText(3.0));
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_EQ(Lying(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PetPoo::SAVED_AMOUNT, 0), 0);

    PlayerPrefs::SetString(PetPoo::SAVED_TIME, PetPoo::NowText(4.5));
    ASSERT_TRUE(OpenPetView("PetViewVR"));
    Frames(2);
    EXPECT_EQ(Lying(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(PetPoo::SAVED_AMOUNT, 0), 2);
    EXPECT_FLOAT_EQ(dog.play, 78.0f) << "play falls by the droppings lying there";
    ASSERT_TRUE(PetPoo::HoursSince(PlayerPrefs::GetString(PetPoo::SAVED_TIME, "")));
    EXPECT_LT(*PetPoo::HoursSince(PlayerPrefs::GetString(PetPoo::SAVED_TIME, "")), 0.01) << "stored anew";

    PetPoo::instance->CleanPoo();
    PetPoo::instance->CleanPoo();
    EXPECT_FALSE(PlayerPrefs::HasKey(PetPoo::SAVED_AMOUNT)) << "the last one deletes the key";
}

}  // namespace
}  // namespace pettest
