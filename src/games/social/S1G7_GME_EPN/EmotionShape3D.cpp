/*
 * Marks the toy shape's component as copyable for the engine's object copying.
 */
#include "games/social/S1G7_GME_EPN/EmotionShape3D.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(EmotionShape3D);

}  // namespace vandoria
