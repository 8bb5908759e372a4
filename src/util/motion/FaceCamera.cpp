/*
 * Copies the world rotation of the assigned view, or else of the main camera, each update; with
 * neither, the object keeps its rotation.
 */
#include "util/motion/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FaceCamera);

void FaceCamera::Update() {
    engine::Transform* view = camera.get();
    if (!view)
        if (engine::Camera* main = engine::Camera::main()) view = main->transform();
    if (view) transform()->SetRotation(view->rotation());
}

}  // namespace vandoria
