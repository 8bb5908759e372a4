/*
 * Turns an effector value into the text that HintEffectorName hands to the hint system through
 * EffectorHintSource.
 */
#include "world/tiles/TileEffector.h"

#include <array>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TileEffector);

std::string TileEffector::NameOf(EFFECTOR_NAME n) {
    // The enum value is the index, so the order here must match EFFECTOR_NAME: 2 gives
    // "land_effector_jumper". A new value needs its text at the same position and a larger array
    // size.
    static constexpr std::array<const char*, 8> kNames = {"none",
                                                          "land_effector_customizer",
                                                          "land_effector_jumper",
                                                          "land_effector_transporter_circle",
                                                          "land_effector_transporter_helix",
                                                          "land_effector_transporter_portal",
                                                          "logical_effector_floater",
                                                          "logical_tower_zipline"};
    const int i = static_cast<int>(n);
    // Values outside the table fall back to "none" and are not used as an index.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "none";
}

}  // namespace vandoria
