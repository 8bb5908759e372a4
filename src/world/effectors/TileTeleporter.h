#pragma once
// A teleporter tile: its number, the number it sends to, and whether it is the core one.
#include "engine/scene/Component.h"

namespace vandoria {

class TileTeleporter : public engine::Behaviour {
public:
    int ID = 0;
    int destinationID = 0;
    bool coreTransporter = false;
    bool active = true;  // takes the companion
};

}  // namespace vandoria
