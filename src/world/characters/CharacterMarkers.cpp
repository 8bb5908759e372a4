/*
 * Applies ENGINE_COPYABLE to each marker component; the classes have no members of their own, so
 * nothing else needs defining.
 */
#include "world/characters/CharacterMarkers.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Bear);
ENGINE_COPYABLE(Bee);
ENGINE_COPYABLE(Fish);
ENGINE_COPYABLE(Fox);
ENGINE_COPYABLE(Gorilla);
ENGINE_COPYABLE(Horse);
ENGINE_COPYABLE(Island_Companion_);
ENGINE_COPYABLE(Octopus);
ENGINE_COPYABLE(Owl);
ENGINE_COPYABLE(Panda);
ENGINE_COPYABLE(Shark);
ENGINE_COPYABLE(Worm);
ENGINE_COPYABLE(Yeti);

}  // namespace vandoria
