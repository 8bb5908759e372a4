#pragma once
#include <vector>

#include "backend/records/JsonRecord.h"
#include "backend/records/ZukaPet.h"

namespace vandoria {

// Body of POST "/child/pets": a child's whole pet list.
struct PetsContainer {
    int childId = 0;
    std::vector<ZukaPet> pets;
};
VANDORIA_JSON_RECORD(PetsContainer, childId, pets)

}  // namespace vandoria
