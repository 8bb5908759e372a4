#pragma once
// A stop line (a trigger tagged "StreetLightpostValidator") before a crossing: the light
// that cars meeting it obey.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "util/scene/TileTrafficLightpost.h"

namespace vandoria {

class TrafficLightpostStopTrigger : public engine::Behaviour {
public:
    engine::Ref<TileTrafficLightpost> trafficLightPost;
};

}  // namespace vandoria
