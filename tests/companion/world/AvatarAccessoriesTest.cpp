// What the companion wears: one accessory per slot from the built-in templates of the
// accessory table, their dependents, suits, and the device-wide random and saved looks.
#include "companion/world/AvatarAccessories.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"

#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AccessoriesPaths.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"
#include "companion/world/PutItemsToAvatar.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Calling Model again points parts at the newest model, so Shown and direct checks on parts
// concern that one only.
class AvatarAccessoriesTest : public testsupport::EngineTest {
protected:
    // A model with every slot, dressed by its accessories component.
    AvatarAccessories* Model() {
        GameObject* model = GameObject::Create("Companion");
        parts = model->AddComponent<AvatarBodyParts>();
        // The slots have to exist before Init hands the body parts to the accessories component,
        // which hangs items on them.
        parts->CreateMissingSlots();
        auto* accessories = model->AddComponent<AvatarAccessories>();
        accessories->Init(parts);
        return accessories;
    }
    static ObjectTemplatePtr T(const std::string& id) { return AvatarItem::LoadById(id); }
    bool Shown(BodyParts slot) const { return parts->GetBodyPartParentTransform(slot)->gameObject()->activeSelf(); }

    AvatarBodyParts* parts = nullptr;
};

TEST_F(AvatarAccessoriesTest, TheTableHoldsFiftyTwoTemplatesInOrder) {
    const auto& table = AccessoriesPaths::accessoriesPath();
    ASSERT_EQ(table.size(), 52u);
    EXPECT_EQ(table.front().first, "cc_accessory_arm_right_cane");
    EXPECT_EQ(table.front().second, "Items/Prefabs/Suits/Intrapersonal/cc_accessory_arm_right_cane");
    // This path ends in a space and a 1, which must be kept to the letter for the template to
    // load.
    EXPECT_EQ(table[11].second, "Items/Prefabs/Suits/Logical/cc_accessory_arm_right_suit_logical 1");
    EXPECT_EQ(table.back().first, "music_companion_hair_afro_headphones");
    EXPECT_FALSE(AccessoriesPaths::Path("cc_accessory_unknown"));
    // Every template loads and is saved under its key.
    AvatarAccessories* model = Model();
    for (const auto& [id, path] : table) {
        model->PutItem(AvatarItem::LoadTemplate(path));
        // Stops here on an empty list, because calling back() on it is undefined. One model wears
        // the whole table in turn, and the item just put on is expected last whatever it pushed
        // out.
        ASSERT_FALSE(model->items.empty()) << path;
        EXPECT_EQ(model->items.back()->id, id);
    }
}

TEST_F(AvatarAccessoriesTest, AnOccupiedSlotIsReplacedAndItsHiddenSlotsShowAgain) {
    AvatarAccessories* model = Model();
    model->PutItem(T("cc_accessory_body_hat"));
    model->PutItem(T("cc_accessory_body_eyeglass_linguistic"));
    EXPECT_FALSE(Shown(BodyParts::HAIR)) << "a hat hides the hair";
    model->PutItem(T("cc_accessory_body_beret"));
    // The hat is removed and the beret appended, so the glasses, put on second, now come first.
    EXPECT_EQ(model->getAccessoriesIds(),
              (std::vector<std::string>{"cc_accessory_body_eyeglass_linguistic", "cc_accessory_body_beret"}));
    // The beret hides the hair too. The slots hidden by the hat must be shown before the beret
    // hides its own, or the hair would come back under it.
    EXPECT_FALSE(Shown(BodyParts::HAIR));
    Transform* head = parts->GetBodyPartParentTransform(BodyParts::HEAD);
    // No frame has run since the swap, so the old hat must be detached by the call itself and not
    // left to a destruction at the end of the frame.
    ASSERT_EQ(head->childCount(), 1) << "the hat left its slot at once";
    EXPECT_EQ(head->GetChild(0)->localPosition, Vector3(0, 0.03f, 0));

    model->RemoveItem(*model->items.back());
    EXPECT_TRUE(Shown(BodyParts::HAIR));
    EXPECT_EQ(model->getAccessoriesIds(), std::vector<std::string>{"cc_accessory_body_eyeglass_linguistic"});
    model->RemoveAllItems();
    EXPECT_TRUE(model->items.empty());
    // The list of worn objects has to be emptied together with the list of items.
    EXPECT_TRUE(model->gameObjects.empty());
}

TEST_F(AvatarAccessoriesTest, DependentsComeAlongAndReplaceWhatTheirSlotsWore) {
    AvatarAccessories* model = Model();
    model->PutItem(T("cc_accessory_arm_left_suit_logical"));
    model->PutItem(T("cc_accessory_body_book"));
    // WearItem, unlike a plain check of one slot, brings the arms and legs with the body. The
    // logical left arm gives way to the kinesthetic one, while the book stays because no new piece
    // uses its slot.
    model->WearItem(T("cc_accessory_body_suit_kinesthetic"));
    EXPECT_EQ(model->getAccessoriesIds(),
              (std::vector<std::string>{
                  "cc_accessory_body_book", "cc_accessory_body_suit_kinesthetic",
                  "cc_accessory_arm_left_suit_kinesthetic", "cc_accessory_arm_right_suit_kinesthetic",
                  "cc_accessory_leg_left_suit_kinesthetic", "cc_accessory_leg_right_suit_kinesthetic"}));
    // A suit takes everything off and puts on its list only.
    model->WearSuit({T("cc_accessory_body_suit_logical"), T("cc_accessory_body_calculator")});
    EXPECT_EQ(model->getAccessoriesIds(),
              (std::vector<std::string>{"cc_accessory_body_suit_logical", "cc_accessory_body_calculator"}));
}

// Each intelligence's suit is worn whole from the table; the intrapersonal one is the plain look.
TEST_F(AvatarAccessoriesTest, EverySuitIsWornFromTheTable) {
    const std::pair<IntelligencesSuits, std::size_t> suits[] = {
        {IntelligencesSuits::INTERPERSONAL, 2}, {IntelligencesSuits::INTRAPERSONAL, 0},
        {IntelligencesSuits::MUSICAL, 2},       {IntelligencesSuits::VISUAL, 3},
        {IntelligencesSuits::KINESTHETIC, 6},   {IntelligencesSuits::LINGUISTIC, 2},
        {IntelligencesSuits::LOGICAL, 7},       {IntelligencesSuits::NATURALISTIC, 6}};
    AvatarAccessories* model = Model();
    // Something is already worn, so even the first suit has to clear the model.
    model->PutItem(T("cc_accessory_body_hat_chef"));
    for (const auto& [suit, count] : suits) {
        const auto ids = AvatarProfile::SuitAccessories(suit);
        ASSERT_EQ(ids.size(), count);
        std::vector<ObjectTemplatePtr> templates;
        for (const auto& id : ids) templates.push_back(T(id));
        // The intrapersonal list is empty, and wearing it must strip the suit worn before.
        model->WearSuit(templates);
        // Two pieces on one slot would make the later one push out the earlier, and the worn list
        // would come out shorter than ids.
        EXPECT_EQ(model->getAccessoriesIds(), ids) << "every piece on its own slot";
    }
}

TEST_F(AvatarAccessoriesTest, ARandomLookIsSavedAndWornAgain) {
    // A fixed seed makes the random look the same on each run.
    Random::InitState(11);
    AvatarAccessories* first = Model();
    first->WearRandomAccessories();
    EXPECT_FALSE(first->items.empty());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(PlayerPrefs::GetString("AVATAR_ACC_" + std::to_string(i)).empty()) << i;
    const auto look = first->getAccessoriesIds();
    // An id may be worn once only, even though the look is drawn at random.
    for (const auto& item : first->items) EXPECT_EQ(std::count(look.begin(), look.end(), item->id), 1);

    // A second model shares nothing with the first but the stored preferences, so an equal look,
    // order included, must have come from there.
    AvatarAccessories* second = Model();
    second->WearSavedItems();
    EXPECT_EQ(second->getAccessoriesIds(), look);

    // Nothing saved: nothing worn.
    PlayerPrefs::DeleteKey("AVATAR_ACC_0");
    second->WearSavedItems();
    EXPECT_TRUE(second->items.empty());
}

TEST_F(AvatarAccessoriesTest, SlotsOutsideTheEnumerationAreSkipped) {
    AvatarAccessories* model = Model();
    EXPECT_EQ(parts->GetBodyPartParentTransform(23), nullptr);
    EXPECT_EQ(parts->GetBodyPartParentTransform(-1), nullptr);
    // Slot 8 is the hair. It stands between two numbers outside the enumeration to show that a bad
    // one is skipped without ending the loop.
    parts->DisableBodyParts({-1, 8, 99});
    EXPECT_FALSE(Shown(BodyParts::HAIR));
    parts->EnableBodyParts({8});
    EXPECT_TRUE(Shown(BodyParts::HAIR));
    model->PutItem(nullptr);
    model->WearItem(AvatarItem::LoadTemplate("Items/Prefabs/none"));
    EXPECT_TRUE(model->items.empty());
}

// A scene's list of ids keeps the model dressed: off until enabled, dressed again from
// scratch when an id changes, bare with no known id; two ids on one slot: the later one.
TEST_F(AvatarAccessoriesTest, AListOfIdsKeepsTheModelDressed) {
    AvatarAccessories* model = Model();
    auto* put = model->gameObject()->AddComponent<PutItemsToAvatar>();
    put->accessoriesIds = {"cc_accessory_body_hat", "cc_accessory_body_eyeglass_logical"};
    Frames(2);
    EXPECT_TRUE(model->items.empty()) << "nothing until the scene enables it";
    put->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(model->getAccessoriesIds(), put->accessoriesIds);
    // Ids alone would look the same after a needless change of clothes, so the object itself is
    // compared.
    AvatarItem* hat = model->items.front().get();
    Frames(3);
    EXPECT_EQ(model->items.front().get(), hat) << "an unchanged list is not worn again";

    // The list keeps its length and only one entry changes, so the change has to be found by
    // comparing contents. Because everything is put on afresh, the beret comes first; a mere swap
    // on the head would have left it last.
    put->accessoriesIds[0] = "cc_accessory_body_beret";
    Frames(1);
    EXPECT_EQ(model->getAccessoriesIds(),
              (std::vector<std::string>{"cc_accessory_body_beret", "cc_accessory_body_eyeglass_logical"}));
    put->accessoriesIds = {"cc_accessory_body_hat", "cc_accessory_body_hat_chef"};
    Frames(1);
    EXPECT_EQ(model->getAccessoriesIds(), std::vector<std::string>{"cc_accessory_body_hat_chef"});
    put->accessoriesIds = {"", "cc_accessory_unknown"};
    Frames(1);
    EXPECT_TRUE(model->items.empty());
    // The list has not changed since the last frame, yet an item put on from elsewhere must be
    // gone after the next one.
    model->PutItem(T("cc_accessory_body_hat"));
    Frames(1);
    EXPECT_TRUE(model->items.empty()) << "a list of no known id keeps the model bare";
}

}  // namespace
