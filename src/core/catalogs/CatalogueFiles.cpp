/*
 * Stores three catalogues as encrypted JSON arrays, with one Save and one Load template doing the
 * work for all of them. Languages go from and to DataManager, items load into PetInventory, and
 * intelligences travel by argument and return value. A failed load leaves the list in memory as it
 * was, and a missing DataManager counts as a missing file.
 */
#include "core/catalogs/CatalogueFiles.h"

#include <filesystem>

#include "engine/core/Debug.h"

#include "backend/JsonHelper.h"
#include "core/data/DataManager.h"
#include "core/files/FileCatalog.h"
#include "core/pets/PetInventory.h"

using engine::Debug;

namespace vandoria {

namespace {

// An empty path means there is no data store; Save and Load test for it before they touch
// DataManager::instance.
std::string PathOf(const char* name) {
    return DataManager::instance ? DataManager::instance->DIR_ROOT + "/" + name : std::string();
}

bool Have(const char* name, const char* what) {
    const std::string path = PathOf(name);
    const bool exists = !path.empty() && std::filesystem::exists(path);
    Debug::Log(std::string("<data> = Have") + what + "() " + path);
    Debug::Log(std::string(exists ? "- Have " : "- NOT Have ") + what);
    return exists;
}

template <class T>
bool Save(const char* name, const std::vector<T>& list) {
    const std::string path = PathOf(name);
    // The && keeps SaveEncrypted from being called through a null instance.
    return !path.empty() && DataManager::instance->SaveEncrypted(path, JsonHelper::ToJson(list));
}

template <class T>
std::optional<std::vector<T>> Load(const char* name) {
    const std::string path = PathOf(name);
    // An absent file gives nullopt without an error log here; one that cannot be decrypted or
    // parsed logs an error and gives nullopt as well.
    if (path.empty() || !std::filesystem::exists(path)) return std::nullopt;
    std::optional<std::string> text = DataManager::instance->LoadEncrypted(path);
    std::vector<T> list;
    if (!text || !JsonHelper::TryFromJson(*text, list)) {
        Debug::LogError(std::string("<data> - catalogue file unreadable: ") + name);
        return std::nullopt;
    }
    return list;
}

}  // namespace

bool CatalogueFiles::HaveInfoBaseLanguages() { return Have(FileCatalog::LANGUAGES_DATA, "InfoBaseLanguages"); }
bool CatalogueFiles::HaveInfoBaseIntelligences() {
    return Have(FileCatalog::INTELLIGENCES_DATA, "InfoBaseIntelligence");
}
bool CatalogueFiles::HaveInfoBaseItems() { return Have(FileCatalog::INVENTORY_DATA, "InfoBaseInventory"); }

bool CatalogueFiles::SaveInfoBaseLanguagesData() {
    // Save has its own check, but the languages argument is read through the instance before Save
    // runs, so the pointer is tested here.
    if (!DataManager::instance) return false;
    return Save(FileCatalog::LANGUAGES_DATA, DataManager::instance->languages);
}

void CatalogueFiles::LoadInfoBaseLanguageData() {
    auto list = Load<Language>(FileCatalog::LANGUAGES_DATA);
    if (!list) {
        Debug::Log("<data> - NOT EXIST ZUKA LANGUAGES DATA");
        return;
    }
    for (const Language& l : *list) Debug::Log("<data> - language " + l.isoCode);
    // A list came back, so PathOf found an instance and no second test is needed.
    DataManager::instance->languages = std::move(*list);
}

bool CatalogueFiles::SaveInfoBasentelligencesData(const std::vector<Intelligence>& intelligences) {
    return Save(FileCatalog::INTELLIGENCES_DATA, intelligences);
}

std::optional<std::vector<Intelligence>> CatalogueFiles::GetInfoBaseIntelligences() {
    auto list = Load<Intelligence>(FileCatalog::INTELLIGENCES_DATA);
    // Unlike the other two loads, this one logs an error even when the file is simply absent.
    if (!list) Debug::LogError("= GetInfoBaseIntelligences() - NOT FILE IN DEVICES");
    return list;
}

bool CatalogueFiles::SaveInfoBaseItemsData(const std::vector<ZukaItemCatalog>& items) {
    return Save(FileCatalog::INVENTORY_DATA, items);
}

void CatalogueFiles::LoadInfoBaseItemsData() {
    Debug::LogWarning("<data><items> = - LoadInfoBaseInventoryData() " + PathOf(FileCatalog::INVENTORY_DATA));
    auto list = Load<ZukaItemCatalog>(FileCatalog::INVENTORY_DATA);
    if (!list) {
        Debug::Log("<data><items> - NOT EXIST ZUKA INVENTORY DATA");
        return;
    }
    PetInventory::itemCatalogs = std::move(*list);
}

}  // namespace vandoria
