#pragma once
// A child's pets: the whole list sent, the child (or student) read back with its pets.
#include <functional>
#include <vector>

#include "engine/core/StaticReset.h"

#include "backend/API.h"
#include "backend/records/ZukaPet.h"

namespace vandoria {

class API_Pet : public API {
public:
    struct State {
        std::vector<ZukaPet> petListParse;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The pets of the last reply read.
    static inline std::vector<ZukaPet>& petListParse = state().petListParse;

    // POST "/child/pets" with {childId, pets}; session mapping.
    engine::WebRequestPtr POST_Pets(int childId, const std::vector<ZukaPet>& pets) const;
    engine::Routine WFR_POST_Pets(engine::WebRequestPtr request, std::function<void(int)> callback) const;

    // The reply is the child with its pets (a student in school mode). Through the context,
    // the account's child (student) with the reply's childId takes the reply's pets, and
    // only them; the pets also go to petListParse.
    static bool DoParse_PetList(const std::string& reply);
};

}  // namespace vandoria
