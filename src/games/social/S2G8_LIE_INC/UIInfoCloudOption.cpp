/*
 * Lets the engine's object copying handle the word cloud's value component.
 */
#include "games/social/S2G8_LIE_INC/UIInfoCloudOption.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIInfoCloudOption);

}  // namespace vandoria
