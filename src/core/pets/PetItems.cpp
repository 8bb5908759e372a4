/*
 * Holds one checked pet catalogue for the whole program and answers look-ups from it.
 * LoadPetCatalog reads and parses the resource, passes the result through Fault() and stores it if
 * no fault was found, so the look-ups need no checks of their own. Until a load succeeds they log
 * an error and return nothing.
 */
#include "core/pets/PetItems.h"

#include <cmath>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

using engine::Debug;

namespace vandoria {

namespace {

// Why the catalogue cannot be used, or empty.
std::string Fault(const PetCatalog& catalog) {
    // One set serves the three lists, so an id may not appear in both the dog and the shared items
    // either.
    std::set<std::string> ids;
    std::size_t count = 0;
    for (const auto* list : {&catalog.itemsDog, &catalog.itemsCat, &catalog.itemsAll}) {
        for (const PetItem& item : *list) {
            if (++count > PetItems::MAX_ITEMS) return "more than " + std::to_string(PetItems::MAX_ITEMS) + " items";
            if (item.id.empty()) return "an item without id";
            if (!ids.insert(item.id).second) return "item " + item.id + " listed twice";
            // The enum can hold an integer outside its named values, so the number itself is
            // tested.
            const int kind = static_cast<int>(item.classPetItem);
            if (kind < 0 || kind > static_cast<int>(ClassPetItem::OTHER)) return "item " + item.id + ": unknown class";
            // NaN compares false with both limits, which is why isfinite is tested first. 0 and
            // MAX_EFFECT themselves are accepted.
            if (!std::isfinite(item.effect) || item.effect < 0.0f || item.effect > PetItems::MAX_EFFECT)
                return "item " + item.id + ": effect out of range";
        }
    }
    return {};
}

void CatalogMissing() { Debug::LogError("<ui><pet><inventory><pet> - Pet catalog NULL"); }

}  // namespace

bool PetItems::LoadPetCatalog(const std::string& path) {
    // A loaded catalogue is kept whatever `path` says; after a failed load the next call tries
    // again.
    if (petCatalog) return true;
    auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        Debug::LogError("<pet> - pet catalogue missing: " + path);
        return false;
    }
    // Parsed into a local, so a half-read or refused catalogue does not reach petCatalog.
    PetCatalog read;
    std::string error;
    if (!TryParseJson(asset->text, read, &error)) {
        Debug::LogError("<pet> - pet catalogue unreadable: " + path + " " + error);
        return false;
    }
    if (const std::string fault = Fault(read); !fault.empty()) {
        Debug::LogError("<pet> - pet catalogue refused: " + path + " " + fault);
        return false;
    }
    petCatalog = std::move(read);
    return true;
}

// Returns a copy, so changing the result leaves the catalogue as it was.
std::optional<PetItem> PetItems::GetPetItem(const std::string& id) {
    Debug::Log("<ui><pet><inventory><pet> GetPetItem() - " + id);
    if (!petCatalog) {
        CatalogMissing();
        return std::nullopt;
    }
    for (const auto* list : {&petCatalog->itemsDog, &petCatalog->itemsCat, &petCatalog->itemsAll})
        for (const PetItem& item : *list)
            if (item.id == id) return item;
    return std::nullopt;
}

std::vector<PetItem> PetItems::GetAllPetItems() {
    Debug::Log("<ui><pet><inventory><pet> GetAllPetItems()");
    std::vector<PetItem> all;
    if (!petCatalog) {
        CatalogMissing();
        return all;
    }
    for (const auto* list : {&petCatalog->itemsDog, &petCatalog->itemsCat, &petCatalog->itemsAll})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

}  // namespace vandoria
