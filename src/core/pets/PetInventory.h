#pragma once
// The pet items the current child (the current student in school mode) owns, changed in
// place inside the account tree and saved with the account file.
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "backend/records/ZukaItem.h"

namespace vandoria {

class PetInventory {
public:
    struct State {
        std::vector<ZukaItemCatalog> itemCatalogs;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The shop's item catalogue as last downloaded.
    static inline std::vector<ZukaItemCatalog>& itemCatalogs = state().itemCatalogs;

    // The owner's items; null without a current child.
    static std::vector<ZukaItem>* Items();
    // The owned item whose catalogue name is `id`; null when not owned.
    static ZukaItem* FoundItem(const std::string& id);
    // The catalogue entry named `id`; null when the catalogue has none.
    static const ZukaItemCatalog* FoundZukaItemCatalogFromInfoBase(const std::string& id);
    // An owned item gains `quantity`; a new one comes from the catalogue with the entry's
    // own quantity. False (logged) when the item is neither owned nor in the catalogue.
    static bool AddItemInventory(const std::string& itemID, int quantity);
    // Takes `quantity` from an owned item; an item whose count is already 0 is removed.
    // Taking more than is owned, or a negative amount, is refused (false, logged) and
    // changes nothing; so is an item not owned.
    static bool LessItemInInventory(const std::string& itemID, int quantity);
    // Removes every owned item of that name.
    static void DeleteItem(const std::string& id);
    static bool HaveItemInInventory(const std::string& id);

private:
    static void Save();
};

}  // namespace vandoria
