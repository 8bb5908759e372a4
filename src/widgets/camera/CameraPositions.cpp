/*
 * Moves its object to the preset that cameraPosition selects.
 */
#include "widgets/camera/CameraPositions.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(CameraPositions);

void CameraPositions::Start() {
    t = transform();
    UpdatePosition();
}

// The chosen preset is kept, so a later UpdatePosition returns to it.
void CameraPositions::OnDisable() {
    if (!positions.empty()) transform()->SetPosition(positions.front());
}

void CameraPositions::UpdatePosition() {
    const int k = static_cast<int>(cameraPosition);
    // The list starts with five entries; later presets need a longer one.
    if (k < 0 || k > 9 || k >= static_cast<int>(positions.size())) return;
    transform()->SetPosition(positions[static_cast<size_t>(k)]);
}

}  // namespace vandoria
