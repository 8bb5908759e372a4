/*
 * At start, hands the OrientationMan beside it a callback, which measures the object's axis
 * against the reference and turns the object back by the excess.
 */
#include "util/orientation/AxisLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(AxisLimiter);

using engine::Vector3;

namespace {
Vector3 Unit(const Vector3& v) { return v.magnitude() > 0.00001f ? v.normalized() : Vector3::zero(); }
}  // namespace

void AxisLimiter::Start() {
    if (auto* man = GetComponent<OrientationMan>()) {
        engine::Ref<AxisLimiter> self(this);
        man->customLimiter = [self](engine::Transform* t) {
            if (self) self->Limit(t);
        };
    }
}

void AxisLimiter::Limit(engine::Transform* t) {
    if (!t) return;
    const Vector3 w = Unit(t->TransformDirection(targetAxis));
    const float d = std::clamp(Vector3::Dot(w, referenceAxis), -1.0f, 1.0f);
    currentAngle = std::acos(d) * engine::Mathf::Rad2Deg;
    if (currentAngle >= minAngle && currentAngle <= maxAngle) return;
    const Vector3 axis = Unit(Vector3::Cross(referenceAxis, w));
    // Parallel or opposite axes have no cross product, hence no direction to turn in, so the pose
    // is kept.
    if (axis.sqrMagnitude() == 0.0f) return;
    // Measured at 60 degrees with a range of 0..45, the turn is 45 - 60 = -15, back toward the
    // reference.
    const float turn = std::clamp(currentAngle, minAngle, maxAngle) - currentAngle;
    t->SetRotation(engine::Quaternion::AngleAxis(turn, axis) * t->rotation());
}

}  // namespace vandoria
