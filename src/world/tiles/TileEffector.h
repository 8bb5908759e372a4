#pragma once
// An effector tile (jumper, transporter, teleporter, floater, zip line, customizer); the
// hint system matches its name against the effector pictures.
#include <string>

#include "world/tiles/TileHintSources.h"
#include "world/tiles/TileLand.h"

namespace vandoria {

class TileEffector : public TileLand, public EffectorHintSource {
public:
    enum class EFFECTOR_NAME : int {
        none = 0,
        land_effector_customizer = 1,
        land_effector_jumper = 2,
        land_effector_transporter_circle = 3,
        land_effector_transporter_helix = 4,
        land_effector_transporter_portal = 5,
        logical_effector_floater = 6,
        logical_tower_zipline = 7,
    };
    EFFECTOR_NAME effectorName = EFFECTOR_NAME::none;

    static std::string NameOf(EFFECTOR_NAME n);

protected:
    std::string HintEffectorName() const override { return NameOf(effectorName); }
};

}  // namespace vandoria
