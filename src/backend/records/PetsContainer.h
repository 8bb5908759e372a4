#pragma once
#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaPet.h"

#include <vector>

namespace vandoria {

// Body of POST "/child/pets": a child's whole pet list.
struct PetsContainer {
    int childId = 0;
    std::vector<ZukaPet> pets;
};
VANDORIA_JSON_RECORD(PetsContainer, childId, pets)

}  // namespace vandoria
