#include "util/orientation/GyroscopeAcc.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/NoGyroButMag.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(GyroscopeAcc);

using engine::Input;
using engine::Vector3;

void GyroscopeAcc::Start() {
    Input::SetCompensateSensors(true);
    engine::Application::SetTargetFrameRate(60);
}

void GyroscopeAcc::Update() {
    engine::Transform* t = transform();
    // The rate is the raw numbers per frame, as the device gives them (not scaled by time).
    const Vector3 w = Input::gyro().rotationRateUnbiased();
    t->Rotate(Vector3(-w.x, -w.y, w.z));
    // 1 % of the gap to gravity a frame.
    const Vector3 a = Input::acceleration();
    NoGyroButMag::Correct(t, t->InverseTransformDirection(Vector3::down()), Vector3(a.x, a.y, -a.z), 0.01f);
    if (orientationMan) orientationMan->Limit(false);
}

}  // namespace vandoria
