#pragma once
// The circular transporter of an effector tile: where it carries the companion.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileTransporterCircle : public engine::Behaviour {
public:
    engine::Vector3 destiny;
};

}  // namespace vandoria
