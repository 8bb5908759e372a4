/*
 * Checks how the pet catalogue is loaded from resources, searched, and refused when its content is
 * bad. DataManager::LoadPetCatalog fills the static PetItems::petCatalog, which GetPetItem and
 * GetAllPetItems read. A catalogue that is already loaded is kept, so a test that needs another
 * real load has to reset the pointer first.
 */
#include "core/pets/PetItems.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class PetItemsTest : public testsupport::EngineTest {
protected:
    PetItemsTest() { engine::Debug::SetLogEnabled(false); }
    // A resource folder holding only "Pets/PetCatalog.json" with `text`.
    void UseCatalogText(const std::string& text) {
        // An existing folder is accepted, so a test may call this repeatedly; each call overwrites
        // the previous text.
        std::filesystem::create_directories(folder.path() + "/Pets");
        std::ofstream(folder.path() + "/Pets/PetCatalog.json") << text;
        engine::Resources::SetRoot(folder.path());
    }
    // Keeps the order of the items, so comparing the result also checks the order of the lists.
    static std::vector<std::string> Ids(const std::vector<PetItem>& items) {
        std::vector<std::string> ids;
        for (const PetItem& item : items) ids.push_back(item.id);
        return ids;
    }

    testsupport::TempDir folder;
};

TEST_F(PetItemsTest, TheBuiltInCatalogueServesEveryKindOfPet) {
    ASSERT_TRUE(DataManager::LoadPetCatalog());
    const std::vector<PetItem> all = PetItems::GetAllPetItems();
    ASSERT_FALSE(all.empty());
    // Dog items, then cat items, then shared ones; each name tells its pets.
    std::size_t at = 0;
    // The index `at` runs on across the three lists, so each item is compared with its place in
    // the joined list.
    for (const auto* list :
         {&PetItems::petCatalog->itemsDog, &PetItems::petCatalog->itemsCat, &PetItems::petCatalog->itemsAll}) {
        for (const PetItem& item : *list) {
            ASSERT_LT(at, all.size());
            EXPECT_EQ(all[at++].id, item.id);
        }
    }
    for (const PetItem& item : PetItems::petCatalog->itemsDog) EXPECT_NE(item.id.find("dog"), std::string::npos);
    for (const PetItem& item : PetItems::petCatalog->itemsCat) EXPECT_NE(item.id.find("cat"), std::string::npos);
    for (const PetItem& item : PetItems::petCatalog->itemsAll) EXPECT_NE(item.id.find("all"), std::string::npos);
    for (const char* coat : {"pet_dog_coat_sunshine", "pet_cat_coat_sunshine"}) {
        auto item = PetItems::GetPetItem(coat);
        ASSERT_TRUE(item) << coat;
        EXPECT_EQ(item->classPetItem, ClassPetItem::OTHER);
    }
}

TEST_F(PetItemsTest, LookUpsSearchDogThenCatThenSharedItems) {
    UseCatalogText(R"({"itemsDog": [{"id": "pet_dog_bone", "classPetItem": 0, "effect": 10}],
                       "itemsCat": [{"id": "pet_cat_milk", "classPetItem": 1, "effect": 5}],
                       "itemsAll": [{"id": "pet_all_bed", "classPetItem": 2, "effect": 20}]})");
    EXPECT_FALSE(PetItems::GetPetItem("pet_dog_bone"));  // nothing loaded yet
    EXPECT_TRUE(PetItems::GetAllPetItems().empty());
    ASSERT_TRUE(DataManager::LoadPetCatalog());
    EXPECT_EQ(Ids(PetItems::GetAllPetItems()),
              (std::vector<std::string>{"pet_dog_bone", "pet_cat_milk", "pet_all_bed"}));
    auto bed = PetItems::GetPetItem("pet_all_bed");
    ASSERT_TRUE(bed);
    // The JSON holds the class as a number; 2 reads as ENERGY.
    EXPECT_EQ(bed->classPetItem, ClassPetItem::ENERGY);
    EXPECT_EQ(bed->effect, 20.0f);
    // Ids have to match whole: this one is only the start of pet_dog_bone.
    EXPECT_FALSE(PetItems::GetPetItem("pet_dog"));
    // Loaded once: a changed resource is not read again.
    UseCatalogText(R"({"itemsDog": []})");
    // True comes from the catalogue in memory. Had the new text been read, the dog list would be
    // empty and the next lookup would fail.
    EXPECT_TRUE(DataManager::LoadPetCatalog());
    EXPECT_TRUE(PetItems::GetPetItem("pet_dog_bone"));
}

TEST_F(PetItemsTest, ADamagedCatalogueIsRefused) {
    // One bad item is enough to refuse the whole catalogue. The last row repeats an id across two
    // lists, so ids must be unique over the catalogue and not just within a list.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"not JSON", "{\"itemsDog\": ["},
        {"a list that is no list", R"({"itemsDog": 3})"},
        {"an unknown class", R"({"itemsDog": [{"id": "pet_dog_x", "classPetItem": 9}]})"},
        {"a negative effect", R"({"itemsCat": [{"id": "pet_cat_x", "classPetItem": 1, "effect": -5}]})"},
        {"a huge effect", R"({"itemsCat": [{"id": "pet_cat_x", "classPetItem": 1, "effect": 1e30}]})"},
        {"an item without id", R"({"itemsAll": [{"classPetItem": 0}]})"},
        {"an id twice", R"({"itemsDog": [{"id": "pet_all_x"}], "itemsAll": [{"id": "pet_all_x"}]})"},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        // A catalogue still loaded would make LoadPetCatalog return true without looking at this
        // row's text.
        PetItems::petCatalog.reset();
        UseCatalogText(text);
        EXPECT_FALSE(DataManager::LoadPetCatalog());
        // A refusal leaves no partly filled catalogue for the lookups to use.
        EXPECT_FALSE(PetItems::petCatalog);
    }
    PetItems::petCatalog.reset();
    // A root with no catalogue under it fails in the same way as damaged text.
    engine::Resources::SetRoot(folder.path() + "/none");
    EXPECT_FALSE(DataManager::LoadPetCatalog());
}

}  // namespace
}  // namespace vandoria
