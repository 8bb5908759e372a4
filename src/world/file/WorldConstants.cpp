/*
 * Maps a world number to its file name by indexing a fixed table.
 */
#include "world/file/WorldConstants.h"

#include <array>

namespace vandoria::WorldConstants {

std::string NameOf(WORLD w) {
    // The order follows the enum values, so NameOf(PK_KIN_World) reads index 3; keep both in step.
    static constexpr std::array<const char*, 9> kNames = {"None",         "PK_LIN_World",   "PK_MAT_World",
                                                          "PK_KIN_World", "PK_MUS_World",   "PK_NAT_World",
                                                          "PK_VIS_World", "PK_INTRA_World", "PK_INTER_World"};
    const int i = static_cast<int>(w);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "None";
}

}  // namespace vandoria::WorldConstants
