/*
 * Builds a waste template's path by using the WasteId value as a table index, so the names must
 * stay in the enum's order.
 */
#include "games/nature/common/ocean/WasteOnAnimal.h"

namespace vandoria {

std::string WasteOnAnimal::getWastePath(WasteId wasteId) {
    static const char* names[] = {"waste_metal_bicycle_ring", "waste_plastic_diaper", "waste_plastic_bag",
                                  "waste_plastic_fish_net", "waste_plastic_sandalia"};
    const int i = static_cast<int>(wasteId);
    const std::string folder = "AssetBundle/Residues/Prefabs/";
    return i >= 0 && i < 5 ? folder + names[i] : folder;
}

}  // namespace vandoria
