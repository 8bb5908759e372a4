/*
 * Applies the engine's copy macro to the marker component, nothing more.
 */
#include "util/motion/EmptyMarkers.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PieceSetup);

}  // namespace vandoria
