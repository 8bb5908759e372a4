/*
 * Applies the engine's copy macro to the bone component, which holds just data.
 */
#include "util/motion/MultiJiggleBone.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(MultiJiggleBone);

}  // namespace vandoria
