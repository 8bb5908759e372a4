/*
 * Supplies the fallback sample for domains that don't override it.
 */
#include "util/domains/Domain.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Domain);

engine::Vector3 Domain::Sample() { return engine::Vector3::zero(); }

}  // namespace vandoria
