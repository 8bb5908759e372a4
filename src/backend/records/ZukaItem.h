/*
 * Models the shop and what a child owns as nested values: an item holds its catalogue entry, and
 * the entry holds its type. Each level is a full copy, so changing a catalogue entry elsewhere
 * does not alter items already built from it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct ZukaItemType {
    std::string name;
    std::int64_t itemTypeId = 0;

    ZukaItemType() = default;
    ZukaItemType(std::string name, std::int64_t itemTypeId) : name(std::move(name)), itemTypeId(itemTypeId) {}
};
VANDORIA_JSON_RECORD(ZukaItemType, name, itemTypeId)

// One article of the shop; `name` is the key screens find it by.
struct ZukaItemCatalog {
    std::string description;
    std::int64_t itemCatalogId = 0;
    ZukaItemType itemType;
    int maxAgeRange = 0;
    int minAgeRange = 0;
    std::string name;
    float price = 0.0f;
    int quantity = 0;  // units one purchase gives
    // Not a constructor parameter: it stays false unless set afterwards.
    bool consumable = false;

    ZukaItemCatalog() = default;
    // The maximum age comes before the minimum. Both are int, so swapped arguments would still
    // compile.
    ZukaItemCatalog(std::string description, std::int64_t itemCatalogId, ZukaItemType itemType, int maxAgeRange,
                    int minAgeRange, std::string name, float price, int quantity)
        : description(std::move(description)),
          itemCatalogId(itemCatalogId),
          itemType(std::move(itemType)),
          maxAgeRange(maxAgeRange),
          minAgeRange(minAgeRange),
          name(std::move(name)),
          price(price),
          quantity(quantity) {}
};
VANDORIA_JSON_RECORD(ZukaItemCatalog, description, itemCatalogId, itemType, maxAgeRange, minAgeRange, name, price,
                     quantity, consumable)

// An item a child owns; `itemId` is -1 in purchase and consumption requests.
struct ZukaItem {
    ZukaItemCatalog itemCatalog;
    std::int64_t itemId = 0;
    // Belongs to this item and is separate from `itemCatalog.quantity`, the units one purchase
    // gives.
    int quantity = 0;

    ZukaItem() = default;
    // The quantity comes before the id: ZukaItem(entry, 2, -1) gives quantity 2 and itemId -1.
    ZukaItem(ZukaItemCatalog itemCatalog, int quantity, std::int64_t itemId)
        : itemCatalog(std::move(itemCatalog)), itemId(itemId), quantity(quantity) {}
};
VANDORIA_JSON_RECORD(ZukaItem, itemCatalog, itemId, quantity)

}  // namespace vandoria
