/*
 * Reads the transform's local y angle each late frame and derives its local x and z from it.
 */
#include "util/motion/GyroRadialPosition.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(GyroRadialPosition);

void GyroRadialPosition::Awake() {
    if (!t) t = transform();
}

void GyroRadialPosition::LateUpdate() {
    engine::Transform* target = t.get();
    if (!target) return;
    const float a = target->localEulerAngles().y * engine::Mathf::Deg2Rad;
    // Angle 0 lies on +z and 90 on +x: with radius 2, a turn of 90 gives x = 2, z = 0.
    target->localPosition = engine::Vector3(radius * std::sin(a), target->localPosition.y, radius * std::cos(a));
}

}  // namespace vandoria
