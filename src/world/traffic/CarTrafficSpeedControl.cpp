/*
 * Applies the engine's copy macro to the speed mark, which holds only data.
 */
#include "world/traffic/CarTrafficSpeedControl.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CarTrafficSpeedControl);

}  // namespace vandoria
