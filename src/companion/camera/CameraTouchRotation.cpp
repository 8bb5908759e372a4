/*
 * Adds pointer movement to a stored yaw and pitch while a button or a touch is held, and writes
 * both to the transform.
 */
#include "companion/camera/CameraTouchRotation.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CameraTouchRotation);

void CameraTouchRotation::Update() {
    if (!t || !(engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0)) return;
    const float nextYaw = yaw + speedH * engine::Input::GetAxis("Mouse X");
    // A step that would reach the limit is dropped whole, not clamped: with a limit of 90, yaw 89
    // plus a step of 2 stays at 89.
    if (std::abs(nextYaw) < MAX_HORIZONTAL_ROTATION) yaw = nextYaw;
    const float nextPitch = pitch + speedV * engine::Input::GetAxis("Mouse Y");
    if (std::abs(nextPitch) < MAX_VERTICAL_ROTATION) pitch = nextPitch;
    t->SetEulerAngles({pitch, yaw, 0});
}

}  // namespace vandoria
