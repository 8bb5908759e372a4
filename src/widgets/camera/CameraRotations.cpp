/*
 * Turns its object to the preset that cameraRotation selects.
 */
#include "widgets/camera/CameraRotations.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(CameraRotations);

void CameraRotations::Start() {
    t = transform();
    UpdateRotation();
}

// The chosen preset is kept, so a later UpdateRotation returns to it.
void CameraRotations::OnDisable() {
    if (!rotations.empty()) transform()->SetEulerAngles(rotations.front());
}

void CameraRotations::UpdateRotation() {
    const int k = static_cast<int>(cameraRotation);
    // The list starts with five entries; later presets need a longer one.
    if (k < 0 || k > 9 || k >= static_cast<int>(rotations.size())) return;
    transform()->SetEulerAngles(rotations[static_cast<size_t>(k)]);
}

}  // namespace vandoria
