#include "util/orientation/GyroscopeAcc.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(GyroscopeAcc);

using engine::Input;
using engine::Quaternion;
using engine::Vector3;

void GyroscopeAcc::Start() {
    Input::SetCompensateSensors(true);
    engine::Application::SetTargetFrameRate(60);
}

void GyroscopeAcc::Update() {
    if (orientationMan && !orientationMan->enabled()) return;
    engine::Transform* t = transform();
    const Vector3 w = Input::gyro().rotationRateUnbiased();
    t->Rotate(Vector3(-w.x, -w.y, w.z));
    if (orientationMan) orientationMan->Limit(false);
    const Vector3 acc = Input::acceleration();
    if (acc.magnitude() <= 0.00001f) return;
    const Vector3 a = acc.normalized();
    const Vector3 g(a.x, a.y, -a.z);
    const Vector3 v = t->InverseTransformDirection(Vector3::down());
    const float dot = Vector3::Dot(v, g);
    if (!(dot < 1.0f)) return;
    Vector3 n = Vector3::Cross(v, g);
    n = n.magnitude() > 0.00001f ? n.normalized() : Vector3::zero();
    t->Rotate(n, -0.01f * std::acos(engine::Mathf::Clamp(dot, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg,
              engine::Transform::Space::Self);
}

}  // namespace vandoria
