/*
 * Scatters points evenly in a box that follows the object's position but ignores its rotation and
 * scale.
 */
#include "util/domains/BoxDomain.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(BoxDomain);

engine::Vector3 BoxDomain::Sample() {
    // Named locals fix the draw order, which constructor arguments would leave unspecified.
    const float a = engine::Random::Range(-size.x, size.x);
    const float b = engine::Random::Range(-size.y, size.y);
    const float c = engine::Random::Range(-size.z, size.z);
    return transform()->position() + engine::Vector3(a, b, c);
}

}  // namespace vandoria
