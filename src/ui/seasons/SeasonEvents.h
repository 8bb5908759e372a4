#pragma once
// The seasonal events the data store keeps, as the interface sees them; null without them.
#include "core/Links.h"
#include "core/data/DataManager.h"

namespace vandoria {

inline const SeasonEventsLink* CurrentSeasonEvents() {
    return DataManager::instance ? LinkOf<SeasonEventsLink>(DataManager::instance->specialEvents) : nullptr;
}

}  // namespace vandoria
