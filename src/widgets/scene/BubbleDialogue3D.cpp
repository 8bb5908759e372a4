/*
 * Copies the camera's rotation rather than looking at its position, so the bubble lies parallel to
 * the screen, then moves it to the followed object plus the offset.
 */
#include "widgets/scene/BubbleDialogue3D.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(BubbleDialogue3D);

void BubbleDialogue3D::LateUpdate() {
    Transform* view = cam.get();
    if (!view)
        if (Camera* main = Camera::main()) view = main->transform();
    if (view) transform()->SetRotation(view->rotation());
    if (followObject) transform()->SetPosition(followObject->transform()->position() + positionFix);
}

}  // namespace vandoria
