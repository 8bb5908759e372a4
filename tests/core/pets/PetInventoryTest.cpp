/*
 * Exercises adding, taking and deleting the current child's items by id, against a catalogue of
 * one entry. The static PetInventory calls change the child record held by the DataManager, and
 * the tests read the result there or in the account file. A count may reach zero while its entry
 * stays; the next attempt to take from it removes the entry.
 */
#include "core/pets/PetInventory.h"

#include <gtest/gtest.h>

#include "core/pets/PetsTestSupport.h"

namespace vandoria::petstest {
namespace {

class PetInventoryTest : public PetsTest {
protected:
    PetInventoryTest() {
        // The catalogue's quantity is not the amount added: a later add that asks for 2 takes the
        // count from 3 to 5.
        ZukaItemCatalog bone;
        bone.name = "food_dog_bone";
        bone.quantity = 3;
        PetInventory::itemCatalogs = {bone};
    }
    int Count(const std::string& id) {
        // -1 means there is no entry, which keeps a missing item apart from one held with quantity
        // 0.
        const ZukaItem* item = PetInventory::FoundItem(id);
        return item ? item->quantity : -1;
    }
};

TEST_F(PetInventoryTest, ItemsAreAddedFromTheCatalogueAndTakenDownToZeroThenRemoved) {
    EXPECT_FALSE(PetInventory::AddItemInventory("toy_unknown", 1));
    EXPECT_TRUE(Child().items.empty());

    EXPECT_TRUE(PetInventory::AddItemInventory("food_dog_bone", 3));
    EXPECT_EQ(Count("food_dog_bone"), 3);
    EXPECT_TRUE(PetInventory::AddItemInventory("food_dog_bone", 2));
    EXPECT_EQ(Count("food_dog_bone"), 5);

    EXPECT_TRUE(PetInventory::LessItemInInventory("food_dog_bone", 4));
    EXPECT_TRUE(PetInventory::LessItemInInventory("food_dog_bone", 1));
    EXPECT_EQ(Count("food_dog_bone"), 0);
    EXPECT_TRUE(PetInventory::HaveItemInInventory("food_dog_bone"));
    // With the count at 0 this call takes nothing, returns false and drops the entry; the last
    // call then finds no entry and returns false as well.
    EXPECT_FALSE(PetInventory::LessItemInInventory("food_dog_bone", 1));
    EXPECT_FALSE(PetInventory::HaveItemInInventory("food_dog_bone"));
    EXPECT_FALSE(PetInventory::LessItemInInventory("food_dog_bone", 1));
}

TEST_F(PetInventoryTest, TakingMoreThanIsOwnedIsRefused) {
    ASSERT_TRUE(PetInventory::AddItemInventory("food_dog_bone", 3));
    // -1 matters because a plain subtraction would raise the count: 3 - (-1) = 4.
    for (int quantity : {4, 100, -1}) {
        EXPECT_FALSE(PetInventory::LessItemInInventory("food_dog_bone", quantity)) << quantity;
        EXPECT_EQ(Count("food_dog_bone"), 3) << quantity;
    }
}

TEST_F(PetInventoryTest, ChangesAreInTheAccountFile) {
    ASSERT_TRUE(PetInventory::AddItemInventory("food_dog_bone", 3));
    ASSERT_TRUE(PetInventory::LessItemInInventory("food_dog_bone", 1));
    ZukaUser stored;
    // A separate store object reads the file, so the 3 - 1 = 2 comes from disk and not from the
    // live account.
    EncryptedFileStore files(data.path());
    ASSERT_TRUE(files.LoadZukaUserData(stored));
    ASSERT_EQ(stored.parent.children.size(), 1u);
    ASSERT_EQ(stored.parent.children[0].items.size(), 1u);
    EXPECT_EQ(stored.parent.children[0].items[0].quantity, 2);
}

TEST_F(PetInventoryTest, DeleteItemRemovesEveryCopy) {
    ZukaItem bone;
    bone.itemCatalog.name = "food_dog_bone";
    ZukaItem ball;
    ball.itemCatalog.name = "toy_all_ball";
    // The bones lie on both sides of the ball, so the removal has to go on past the first match.
    Child().items = {bone, ball, bone};
    PetInventory::DeleteItem("food_dog_bone");
    ASSERT_EQ(Child().items.size(), 1u);
    EXPECT_EQ(Child().items[0].itemCatalog.name, "toy_all_ball");
}

}  // namespace
}  // namespace vandoria::petstest
