#include "util/orientation/NoGyro.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(NoGyro);

using engine::Input;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void NoGyro::Update() {
    if (locked || !orientationScr || !orientationScr->enabled()) {
        following_ = false;  // a drag of something else is no drag of the view
        return;
    }
    // The first pointer: the first finger on a touch screen, else the mouse.
    Vector2 p;
    bool pressed = false, held = false;
    if (Input::touchCount() > 0) {
        const engine::Touch touch = Input::GetTouch(0);
        p = touch.position;
        pressed = touch.phase == engine::TouchPhase::Began;
        // The frame a finger lifts still carries its last move, which a quick drag must not lose.
        held = touch.phase != engine::TouchPhase::Canceled;
    } else {
        const Vector3 m = Input::mousePosition();
        p = Vector2(m.x, m.y);
        pressed = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    }
    if (pressed) {
        last_p = p;
        following_ = true;
    }
    if (!held || !following_) {
        following_ = false;
        return;
    }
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
