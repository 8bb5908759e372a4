/*
 * Drags by differences: a press stores where the pointer's ray meets the drag plane, and each
 * Update adds the movement of that point since the last one, so the object doesn't jump to the
 * pointer when grabbed. When PointerOnPlane fails, the press or the frame is skipped and the
 * stored point stays.
 */
#include "util/drag/SimpleDrag.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SimpleDrag);

using namespace engine;

bool SimpleDrag::PointerOnPlane(Vector3& hit) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 pointer = Input::mousePosition();
    const Ray ray = cam->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0));
    const Vector3 normal = cam->transform()->forward();
    const float along = Vector3::Dot(normal, ray.direction);
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Vector3::Dot(normal, transform()->position() - ray.origin) / along;
    hit = ray.origin + ray.direction * t;
    return true;
}

void SimpleDrag::OnMouseDown() {
    Vector3 hit;
    if (!PointerOnPlane(hit)) return;
    lastMousePosition = hit;
    dragging = true;
}

void SimpleDrag::Update() {
    if (!dragging) return;
    Vector3 hit;
    if (!PointerOnPlane(hit)) return;
    Vector3 p = transform()->position() + (hit - lastMousePosition);
    lastMousePosition = hit;
    const float d = Vector3::Distance(p, initPos);
    // An offset 4 long with a limit of 1 is scaled by 0.25: its direction stays and its length
    // becomes 1.
    if (d > limit) p = initPos + (p - initPos) * (limit / d);
    transform()->SetPosition(p);
}

}  // namespace vandoria
