/*
 * Registers Ingredient with the engine's object copying.
 */
#include "games/logic/PK4_MLN_DFK/Ingredient.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Ingredient);

}  // namespace vandoria
