/*
 * Every update aims the eye at the target in world space, reads the resulting angles back relative
 * to the parent, limits them and writes them again. Without a target the eye keeps its last pose.
 */
#include "util/motion/EyeLookSimple.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using engine::Quaternion;
using engine::Vector3;

ENGINE_COPYABLE(EyeLookSimple);

void EyeLookSimple::Awake() {
    if (!t) t = transform();
}

float EyeLookSimple::ClampAngle(float angle, float limit) {
    // With a limit of 30, 50 becomes 30, 300 becomes 330 and 350 (10 the other way) stays.
    if (angle < 180.0f && angle > limit) return limit;
    if (angle > 180.0f && angle < 360.0f - limit) return 360.0f - limit;
    return angle;
}

void EyeLookSimple::Update() {
    engine::Transform* eye = t.get();
    if (!eye || !target) return;
    // World down as the up direction, as the eye models are built.
    const Quaternion look = Quaternion::LookRotation(Vector3(target->position() - eye->position()), Vector3::down());
    eye->SetEulerAngles(Vector3(look.eulerAngles() + directionFix));
    Vector3 local = eye->localEulerAngles();
    // Local y is left free; the limit holds for x and z.
    local.x = ClampAngle(local.x, maxAngle);
    local.z = ClampAngle(local.z, maxAngle);
    rotationEuler = local;
    eye->SetLocalEulerAngles(rotationEuler);
}

}  // namespace vandoria
