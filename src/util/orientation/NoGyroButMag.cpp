/*
 * Levels and orients the object from compass and accelerometer alone, by small corrections toward
 * each reading. Correct is static, and GyroscopeAcc uses it too.
 */
#include "util/orientation/NoGyroButMag.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(NoGyroButMag);

using engine::Input;
using engine::Transform;
using engine::Vector3;

void NoGyroButMag::Correct(Transform* t, const Vector3& v, const Vector3& measured, float factor) {
    if (measured.magnitude() <= 0.00001f) return;
    const Vector3 m = measured.normalized();
    const float dot = Vector3::Dot(v, m);
    // Written as a negation so that a NaN dot product returns here as well.
    if (!(dot < 1.0f)) return;
    Vector3 n = Vector3::Cross(v, m);
    n = n.magnitude() > 0.00001f ? n.normalized() : Vector3::zero();
    if (n.sqrMagnitude() == 0.0f) return;  // opposite vectors: no axis to turn about
    const float gap = std::acos(engine::Mathf::Clamp(dot, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // A gap of 20 degrees with factor 0.1 turns 2 degrees. The sign is negative because turning
    // the object moves a world direction's local image the opposite way.
    t->Rotate(n, -factor * gap, Transform::Space::Self);
}

void NoGyroButMag::Start() { Input::compass().enabled = true; }

void NoGyroButMag::Update() {
    Transform* t = transform();
    const float factor = 1.0f - smooth;
    const Vector3 raw = Input::compass().rawVector();
    Correct(t, t->InverseTransformDirection(Vector3::right()), Vector3(raw.x, raw.y, -raw.z), factor);
    const Vector3 a = Input::acceleration();
    // The image of down is taken after the compass turn, so gravity corrects the pose already
    // turned.
    Correct(t, t->InverseTransformDirection(Vector3::down()), Vector3(a.x, a.y, -a.z), factor);
    if (orientationMan) orientationMan->Limit(false);
}

}  // namespace vandoria
