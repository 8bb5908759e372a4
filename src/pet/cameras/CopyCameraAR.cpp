/*
 * Mirrors arCam onto this object each frame; without arCam nothing changes, and without thisCamera
 * only the pose is copied.
 */
#include "pet/cameras/CopyCameraAR.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(CopyCameraAR);

void CopyCameraAR::Update() {
    if (!arCam) return;
    if (thisCamera) thisCamera->fieldOfView = arCam->fieldOfView;
    transform()->SetPosition(arCam->transform()->position());
    transform()->SetRotation(arCam->transform()->rotation());
}

}  // namespace vandoria
