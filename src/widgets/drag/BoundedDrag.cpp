/*
 * Moves a held object by the finger's change since the last frame, so the grab point keeps its
 * offset, then holds the position within the limit if there is one.
 */
#include "widgets/drag/BoundedDrag.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "widgets/drag/PointerRay.h"

namespace vandoria {

ENGINE_COPYABLE(BoundedDrag);

using namespace engine;

void BoundedDrag::OnMouseDown() {
    lastMousePosition = PointerRay::FingerOnPlane(transform()->position());
    dragging = true;
}

void BoundedDrag::Update() {
    if (!dragging) return;
    const Vector3 q = PointerRay::FingerOnPlane(transform()->position());
    Vector3 p = transform()->position() + (q - lastMousePosition);
    lastMousePosition = q;
    if (limit) {
        const Vector3 centre = limit->transform()->position();
        const Vector3 size = limit->size;
        Vector3 offset = p - centre;
        // size works as a half extent: with centre x 2 and size x 3, x stays from -1 to 5.
        for (int i = 0; i < 3; ++i) offset[i] = Mathf::Clamp(offset[i], -size[i], size[i]);
        p = centre + offset;
    }
    transform()->SetPosition(p);
}

}  // namespace vandoria
