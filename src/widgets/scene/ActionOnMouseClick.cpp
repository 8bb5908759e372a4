/*
 * Turns a press on the object into a world point and passes itself to the callback.
 */
#include "widgets/scene/ActionOnMouseClick.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ActionOnMouseClick);

void ActionOnMouseClick::OnMouseDown() {
    if (!enabled() || !onClick) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const int layer = gameObject()->layer;
    // The shift below needs 0 to 31: layer 3 gives mask 8.
    if (layer < 0 || layer > 31) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, MAX_DISTANCE, 1 << layer)) return;
    // Stored before the call, so the handler can read it.
    lastClickedPoint = hit.point;
    onClick(this);
}

}  // namespace vandoria
