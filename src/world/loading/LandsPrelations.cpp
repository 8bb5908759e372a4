/*
 * Holds the fixed unlock table between lands; a land with no row enables nothing.
 */
#include "world/loading/LandsPrelations.h"

namespace vandoria {

LandsPrelations::LandsPrelations(const std::string& lv, const std::string& key) {
    if (lv != "PK" || key != "LIN") return;
    // L1 opens two ways on, L7 and L2; L3, L5, L6 and L8 are ends and have no row.
    prelations = {{"L0", {"L1"}}, {"L1", {"L7", "L2"}}, {"L2", {"L3", "L4"}}, {"L4", {"L5", "L6"}}, {"L7", {"L8"}}};
}

}  // namespace vandoria
