/*
 * Invokes the engine's copy macro for Dynamic, which needs nothing else here.
 */
#include "widgets/base/Dynamic.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Dynamic);

}  // namespace vandoria
