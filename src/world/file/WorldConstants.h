#pragma once
// The eight worlds; their names are the world files' ids ("World/" + name).
#include <string>

namespace vandoria::WorldConstants {

enum class WORLD : int {
    None = 0,
    PK_LIN_World = 1,
    PK_MAT_World = 2,
    PK_KIN_World = 3,
    PK_MUS_World = 4,
    PK_NAT_World = 5,
    PK_VIS_World = 6,
    PK_INTRA_World = 7,
    PK_INTER_World = 8,
};

// "PK_LIN_World"...; "None" for None and any value outside the list.
std::string NameOf(WORLD w);

}  // namespace vandoria::WorldConstants
