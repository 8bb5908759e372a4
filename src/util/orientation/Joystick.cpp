/*
 * Moves a knob with the first finger or the mouse. StartDrag records the offset between knob and
 * pointer, Update reapplies it and caps the distance, and EndDrag recentres the knob.
 */
#include "util/orientation/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Joystick);

using engine::Input;
using engine::Vector3;

Vector3 Joystick::Pointer() {
    if (Input::touchCount() > 0) {
        const engine::Vector2 p = Input::GetTouch(0).position;
        return Vector3(p.x, p.y, 0.0f);
    }
    return Input::mousePosition();
}

bool Joystick::Released() {
    if (Input::touchCount() > 0) {
        const engine::TouchPhase phase = Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    return Input::GetMouseButtonUp(0);
}

float Joystick::X() const {
    // With a radius of 0.1, a local x of 0.05 reads 0.5. The radius test also prevents a division
    // by zero.
    return dragging && ball && maxMovRadius > 0.0f ? ball->localPosition.x / maxMovRadius : 0.0f;
}

float Joystick::Y() const {
    return dragging && ball && maxMovRadius > 0.0f ? ball->localPosition.y / maxMovRadius : 0.0f;
}

void Joystick::StartDrag() {
    dragging = true;
    if (ball) refp = ball->position() - Pointer();
}

void Joystick::EndDrag() {
    dragging = false;
    if (ball) ball->localPosition = Vector3::zero();
}

void Joystick::OnEnable() { EndDrag(); }

void Joystick::Update() {
    if (!dragging || !ball) return;
    // Placed through the world position but measured through the local one, because maxMovRadius
    // is in the parent's units.
    ball->SetPosition(refp + Pointer());
    const Vector3 local = ball->localPosition;
    if (local.magnitude() > maxMovRadius) ball->localPosition = local.normalized() * maxMovRadius;
    if (Released()) EndDrag();
}

}  // namespace vandoria
