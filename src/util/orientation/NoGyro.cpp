#include "util/orientation/NoGyro.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

using engine::Input;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void NoGyro::Update() {
    if (locked || !orientationScr || !orientationScr->enabled()) return;
    const Vector3 m = Input::mousePosition();
    const Vector2 p(m.x, m.y);
    if (Input::GetMouseButtonDown(0)) last_p = p;
    if (!Input::GetMouseButton(0)) return;
    const Vector2 d = p - last_p;
    const float k = speed_multiplier;
    engine::Transform* tr = transform();
    if (orientationScr->freeRotationMode) {
        tr->SetRotation(Quaternion::AngleAxis(-d.y * k, tr->right()) * Quaternion::AngleAxis(d.x * k, tr->up()) *
                        tr->rotation());
    } else {
        const Vector3 e = tr->localEulerAngles();
        tr->SetLocalEulerAngles(Vector3(e.x - d.y * k, e.y + d.x * k, e.z));
    }
    orientationScr->Limit(true);
    last_p = p;
}

}  // namespace vandoria
