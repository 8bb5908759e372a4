/*
 * Turns the object toward its target in LateUpdate and optionally limits the resulting local
 * angles. Awake looks up the OrientationMan so that OnEnable and OnDisable can pass control of the
 * rotation between the two components.
 */
#include "util/behaviours/RotateTowards.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(RotateTowards);

using engine::Quaternion;
using engine::Vector3;

void RotateTowards::Awake() { orientationMan_ = GetComponent<OrientationMan>(); }

void RotateTowards::Start() {
    initialLocalRotation_ = transform()->localRotation;
    started_ = true;
}

void RotateTowards::OnEnable() {
    if (orientationMan_) orientationMan_->SetEnabled(false);
}

void RotateTowards::OnDisable() {
    if (orientationMan_) orientationMan_->SetEnabled(true);
    // Before Start has run there is no remembered rotation to go back to.
    if (advanced && resetToInitialOnDisable && started_) transform()->localRotation = initialLocalRotation_;
}

float RotateTowards::LimitAngle(const engine::Vector2& limits, float angle) {
    const float min = limits.x, max = limits.y;
    if (min <= max) return engine::Mathf::Clamp(angle, min, max);
    // With limits (300, 60), 350 is allowed and stays, while 100 lies 40 past the maximum and 200
    // short of the minimum, so it becomes 60.
    if (angle > max && angle < min) return angle - max < min - angle ? max : min;
    return angle;
}

void RotateTowards::LateUpdate() {
    if (!target) return;
    engine::Transform* t = transform();
    Vector3 to = target->position() - t->position();
    // Dropping the height difference keeps the look direction horizontal.
    if (lockXEuler) to.y = 0.0f;
    // Straight above or on the target there is no way to look: keep the rotation.
    if (to.magnitude() <= 1e-5f) return;
    // At speed 5 a 0.02 s frame covers a tenth of the remaining turn, so the motion slows as it
    // nears the target.
    t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(to), engine::Time::deltaTime() * speed));
    if (!advanced) return;
    // The limits come after the turn because they apply to local angles, while the turn sets the
    // world rotation.
    const Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles(Vector3(LimitAngle(xLimits, e.x), LimitAngle(yLimits, e.y), LimitAngle(zLimits, e.z)));
}

}  // namespace vandoria
