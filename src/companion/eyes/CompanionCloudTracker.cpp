/*
 * Carries only the copy macro for the tracker and adds no behaviour.
 */
#include "companion/eyes/CompanionCloudTracker.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionCloudTracker);

}  // namespace vandoria
