/*
 * Pairs a child's id with a list of items to form one JSON body.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaItem.h"

namespace vandoria {

// Body of PUT and DELETE "/child/items" (API_Child.ChildItemBuyDTO).
struct ChildItemBuyDTO {
    std::int64_t childId = 0;
    std::vector<ZukaItem> items;

    // The other constructor would suppress this one, which reading from JSON needs.
    ChildItemBuyDTO() = default;
    ChildItemBuyDTO(std::int64_t childId, std::vector<ZukaItem> items) : childId(childId), items(std::move(items)) {}
};
VANDORIA_JSON_RECORD(ChildItemBuyDTO, childId, items)

}  // namespace vandoria
