#pragma once
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/ZukaChild.h"

namespace vandoria {

// Child endpoints. For now: reading the parent's children out of a login or parent reply.
class API_Child : public API {
public:
    struct State {
        std::vector<ZukaChild> childrenParse;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The last children list read; replaced by each read.
    static inline std::vector<ZukaChild>& childrenParse = state().childrenParse;

    // Reads the array under the key "children" (any letter case) of the reply: the
    // shallowest such member, so a nested "children" (a school's) never wins over the
    // parent's. No key, no array or unreadable text give an empty list.
    static void DoParse_Children_From_Parent(const std::string& reply);
};

}  // namespace vandoria
