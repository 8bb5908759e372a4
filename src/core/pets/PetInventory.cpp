/*
 * Keeps a count per owned pet item in the list that hangs on the current child, so changes go
 * straight into the account data. Adding and taking first look the item up by its catalogue name;
 * an item not yet owned is built from the downloaded shop catalogue. A change is followed by
 * Save(), which writes the account and, in school mode, the student's entry in the school. The
 * catalogue list has to be filled before a new item can be added.
 */
#include "core/pets/PetInventory.h"

#include "engine/core/Debug.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

using engine::Debug;

namespace vandoria {

// The owner is looked up on each call, so the list follows a change of child. The pointer belongs
// to that child and should not be kept across such a change.
std::vector<ZukaItem>* PetInventory::Items() {
    ZukaChild* owner = ChildrenManager::CurrentChild();
    return owner ? &owner->items : nullptr;
}

void PetInventory::Save() {
    if (!DataManager::instance) return;
    DataManager::instance->SaveZukaUserData();
    // A student's items live in the stored school.
    if (DataManager::instance->FromSchool())
        if (const Student* student = ChildrenManager::currentStudent()) ChildrenManager::SetStudentInSchool(*student);
}

// Returns a pointer into the owner's vector: a later push_back or erase on that list may
// invalidate it.
ZukaItem* PetInventory::FoundItem(const std::string& id) {
    std::vector<ZukaItem>* items = Items();
    if (!items) return nullptr;
    for (ZukaItem& item : *items) {
        if (item.itemCatalog.name != id) continue;
        Debug::Log("<ui><pet><inventory> - FoundItem() - Found " + id);
        return &item;
    }
    return nullptr;
}

const ZukaItemCatalog* PetInventory::FoundZukaItemCatalogFromInfoBase(const std::string& id) {
    Debug::LogWarning("<ui><pet><inventory> = FoundZukaItemCatalogFromInfoBase() " + id + " " +
                      std::to_string(itemCatalogs.size()));
    for (const ZukaItemCatalog& entry : itemCatalogs) {
        if (entry.name != id) continue;
        Debug::Log("<ui><pet><inventory> - Found " + id);
        return &entry;
    }
    return nullptr;
}

bool PetInventory::AddItemInventory(const std::string& itemID, int quantity) {
    Debug::LogWarning("<ui><pet><inventory><pet> AddItemInventory() " + itemID);
    std::vector<ZukaItem>* items = Items();
    if (!items) return false;
    bool added = false;
    // Owning 2 and adding 3 gives 5.
    if (ZukaItem* owned = FoundItem(itemID)) {
        owned->quantity += quantity;
        added = true;
    } else if (const ZukaItemCatalog* entry = FoundZukaItemCatalogFromInfoBase(itemID)) {
        Debug::LogWarning("<ui><pet><inventory><pet> - New, we add.");
        ZukaItem item;
        item.itemCatalog = *entry;
        // `quantity` is not used for a first item: if the entry says 1, adding 3 stores 1.
        item.quantity = entry->quantity;
        items->push_back(item);
        added = true;
    } else {
        Debug::LogError("<ui><pet><inventory><pet> - not in the catalogue: " + itemID);
    }
    Save();
    return added;
}

bool PetInventory::LessItemInInventory(const std::string& itemID, int quantity) {
    Debug::LogWarning("<ui><pet><inventory> = LessItemInInventory() " + itemID);
    ZukaItem* owned = FoundItem(itemID);
    if (!owned) {
        Debug::LogError("<ui><pet><inventory> - LessItemInInventory() - not owned: " + itemID);
        return false;
    }
    // Taking the last piece leaves an entry with count 0. With 2 owned, taking 2 returns true and
    // keeps the entry; the next call finds 0, removes it and returns false.
    if (owned->quantity <= 0) {
        DeleteItem(itemID);
        return false;
    }
    if (quantity < 0 || quantity > owned->quantity) {
        Debug::LogError("<ui><pet><inventory> - LessItemInInventory() - refused: " + std::to_string(quantity) + " of " +
                        std::to_string(owned->quantity) + " " + itemID);
        return false;
    }
    Debug::Log("<pet> - Found: " + itemID + " now " + std::to_string(owned->quantity - quantity));
    owned->quantity -= quantity;
    Save();
    return true;
}

void PetInventory::DeleteItem(const std::string& id) {
    std::vector<ZukaItem>* items = Items();
    if (!items) return;
    // Walks from the back, so an erase shifts entries already visited and the remaining indexes
    // stay right.
    for (std::size_t i = items->size(); i-- > 0;) {
        if ((*items)[i].itemCatalog.name != id) continue;
        items->erase(items->begin() + static_cast<std::ptrdiff_t>(i));
        Debug::Log("<ui><pet><inventory> - DeleteItem() - Removed " + id);
    }
    Save();
}

bool PetInventory::HaveItemInInventory(const std::string& id) { return FoundItem(id) != nullptr; }

}  // namespace vandoria
