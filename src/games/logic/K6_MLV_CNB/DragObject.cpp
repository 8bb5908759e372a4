/*
 * Moves a cell with the finger while the game names it as the held one. A press claims the hold,
 * dragging carries the cell and makes its collider a trigger, and Update ends the hold. A merge
 * clears the game's held cell, so a finger still down no longer moves it.
 */
#include "games/logic/K6_MLV_CNB/DragObject.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/logic/K6_MLV_CNB/CollisionDetector.h"
#include "games/logic/K6_MLV_CNB/K6_MLV_CNB.h"

namespace vandoria::Cells {

ENGINE_COPYABLE(DragObject);

using engine::Vector3;

void DragObject::OnMouseDown() {
    if (parent) parent->dragging = this;
}

void DragObject::OnMouseDrag() {
    if (!parent || parent->dragging.get() != this || parent->mixingCells) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The finger's point at the cell's own depth from the camera.
    const float depth = cam->WorldToScreenPoint(transform()->position()).z;
    const Vector3 finger = engine::Input::mousePosition();
    transform()->SetPosition(cam->ScreenToWorldPoint(Vector3(finger.x, finger.y, depth)));
    if (auto* c = GetComponent<engine::Collider2D>()) c->isTrigger = true;
}

void DragObject::OnMouseUp() { coll = GetComponent<engine::Collider2D>(); }

// The release is polled here rather than taken from OnMouseUp, so a hold also ends when the finger
// comes up off the cell.
void DragObject::Update() {
    if (engine::Input::GetMouseButton(0)) return;
    if (!coll) coll = GetComponent<engine::Collider2D>();
    if (parent && parent->dragging.get() == this) {
        parent->dragging = nullptr;
        if (auto* detector = GetComponent<CollisionDetector>()) detector->Deselect();
    }
    if (coll) coll->isTrigger = false;
}

}  // namespace vandoria::Cells
