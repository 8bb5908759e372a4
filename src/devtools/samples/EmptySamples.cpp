/*
 * Applies ENGINE_COPYABLE to two behaviours without code of their own.
 */
#include "devtools/samples/EmptySamples.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(LearningActivityScriptSetup);
ENGINE_COPYABLE(TestCompression);

}  // namespace vandoria
