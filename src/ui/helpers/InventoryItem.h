#pragma once
// One stack of an inventory: an item id and how many.
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

struct InventoryItem {
    std::string id;
    int quantity = 0;
};
VANDORIA_JSON_RECORD(InventoryItem, id, quantity)

}  // namespace vandoria
