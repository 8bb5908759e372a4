/*
 * Picks an angle and a height, finds the cone's radius there and converts the local point to world
 * space.
 */
#include "util/domains/TConeDomain.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(TConeDomain);

engine::Vector3 TConeDomain::Sample() {
    const float a = engine::Random::Range(0.0f, 6.2831855f);
    const float h = engine::Random::Range(0.0f, height);
    // A flat cone (height 0) is its base ring.
    const float f = height != 0.0f ? engine::Mathf::Clamp01(h / height) : 0.0f;
    // Radii 1 and 3 with height 4 and h = 1 give f = 0.25 and r = 1.5.
    const float r = radius0 + (radius1 - radius0) * f;
    // TransformPoint makes the cone follow the object's position, rotation and scale.
    return transform()->TransformPoint(engine::Vector3(std::cos(a) * r, h, std::sin(a) * r));
}

}  // namespace vandoria
