#pragma once
// The catalogue files of the data folder: languages, intelligences and shop items, each a
// JSON array written whole through the data store (DataManager::instance).
#include <optional>
#include <string>
#include <vector>

#include "backend/records/Intelligence.h"
#include "backend/records/Language.h"
#include "backend/records/ZukaItem.h"

namespace vandoria {

class CatalogueFiles {
public:
    static bool HaveInfoBaseLanguages();
    static bool HaveInfoBaseIntelligences();
    static bool HaveInfoBaseItems();

    // The data store's languages.
    static bool SaveInfoBaseLanguagesData();
    // Replaces the data store's languages by the file's, when it exists and reads.
    static void LoadInfoBaseLanguageData();

    static bool SaveInfoBasentelligencesData(const std::vector<Intelligence>& intelligences);
    // The stored intelligence catalogue; none (logged) without a readable file.
    static std::optional<std::vector<Intelligence>> GetInfoBaseIntelligences();

    static bool SaveInfoBaseItemsData(const std::vector<ZukaItemCatalog>& items);
    // Replaces the shop catalogue (PetInventory::itemCatalogs) by the file's, when it exists
    // and reads.
    static void LoadInfoBaseItemsData();
};

}  // namespace vandoria
