/*
 * Applies the engine's copy macro to the stop line component.
 */
#include "world/traffic/TrafficLightpostStopTrigger.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TrafficLightpostStopTrigger);

}  // namespace vandoria
