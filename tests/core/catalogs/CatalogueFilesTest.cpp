/*
 * Saves the item, language and intelligence catalogues, reads them back as a new process would,
 * and checks that a broken file leaves the catalogue in memory alone.
 */
#include "core/catalogs/CatalogueFiles.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/files/FileCatalog.h"
#include "core/offline/OfflineTestSupport.h"
#include "core/pets/PetInventory.h"

namespace vandoria::offlinetest {
namespace {

using CatalogueFilesTest = OfflineTest;

TEST_F(CatalogueFilesTest, CataloguesComeBackFromTheirFiles) {
    EXPECT_FALSE(CatalogueFiles::HaveInfoBaseItems());
    ZukaItemCatalog bone;
    bone.name = "food_dog_bone";
    ASSERT_TRUE(CatalogueFiles::SaveInfoBaseItemsData({bone}));
    Language es;
    es.isoCode = "ES";
    store->languages = {es};
    ASSERT_TRUE(CatalogueFiles::SaveInfoBaseLanguagesData());
    Intelligence lin;
    // Two equal entries go in and two are expected back, so duplicates must not be merged.
    ASSERT_TRUE(CatalogueFiles::SaveInfoBasentelligencesData({lin, lin}));

    NewProcess();
    // Emptied by hand, so that the language found below can only have come from the file.
    store->languages.clear();
    EXPECT_TRUE(CatalogueFiles::HaveInfoBaseItems());
    CatalogueFiles::LoadInfoBaseItemsData();
    ASSERT_EQ(PetInventory::itemCatalogs.size(), 1u);
    EXPECT_EQ(PetInventory::itemCatalogs[0].name, "food_dog_bone");
    CatalogueFiles::LoadInfoBaseLanguageData();
    ASSERT_EQ(store->languages.size(), 1u);
    EXPECT_EQ(store->languages[0].isoCode, "ES");
    auto intelligences = CatalogueFiles::GetInfoBaseIntelligences();
    ASSERT_TRUE(intelligences.has_value());
    EXPECT_EQ(intelligences->size(), 2u);
}

TEST_F(CatalogueFilesTest, AnUnreadableFileChangesNothing) {
    ZukaItemCatalog bone;
    bone.name = "food_dog_bone";
    PetInventory::itemCatalogs = {bone};
    { std::ofstream(data.path() + "/" + FileCatalog::INVENTORY_DATA) << "[{\"name\":"; }
    // The stream above is closed by its own block, so the cut-off text is on disk before this read
    // tries to parse it.
    CatalogueFiles::LoadInfoBaseItemsData();
    ASSERT_EQ(PetInventory::itemCatalogs.size(), 1u);
    EXPECT_FALSE(CatalogueFiles::GetInfoBaseIntelligences().has_value());
}

}  // namespace
}  // namespace vandoria::offlinetest
