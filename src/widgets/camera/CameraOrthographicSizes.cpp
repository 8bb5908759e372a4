/*
 * Copies one entry of a size list to the linked camera.
 */
#include "widgets/camera/CameraOrthographicSizes.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(CameraOrthographicSizes);

void CameraOrthographicSizes::Start() { UpdateSize(); }

void CameraOrthographicSizes::UpdateSize() {
    // The camera is not looked up here: until cam is assigned, nothing happens.
    if (!cam || sizeIndex < 0 || sizeIndex >= static_cast<int>(sizes.size())) return;
    cam->orthographicSize = sizes[static_cast<size_t>(sizeIndex)];
}

}  // namespace vandoria
