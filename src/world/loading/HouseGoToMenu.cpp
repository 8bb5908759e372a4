/*
 * Applies the engine's copy macro to a house component whose handlers are empty.
 */
#include "world/loading/HouseGoToMenu.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(HouseGoToMenu);

}  // namespace vandoria
