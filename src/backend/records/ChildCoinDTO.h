#pragma once
#include <cstdint>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// A coin change of one child: body of PUT "/child/coins" and element of the offline coin
// queue.
struct ChildCoinDTO {
    std::int64_t childId = 0;
    std::int64_t coins = 0;  // coins to add

    ChildCoinDTO() = default;
    ChildCoinDTO(std::int64_t childId, std::int64_t coins) : childId(childId), coins(coins) {}
};
VANDORIA_JSON_RECORD(ChildCoinDTO, childId, coins)

}  // namespace vandoria
