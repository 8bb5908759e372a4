/*
 * Scrolls the instrument list by moving its own object vertically with the pointer. `Init` must
 * run first, since it records the x and z that each move restores; the game then sets the two
 * limits from that same position.
 */
#include "games/music/K5_GME_CMP/CMP_ContainerScroller.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/music/K5_GME_CMP/K5_GME_CMP.h"

namespace vandoria {

ENGINE_COPYABLE(CMP_ContainerScroller);

void CMP_ContainerScroller::Init(float colSize, float instSpacing) {
    boxCollider = GetComponent<engine::BoxCollider2D>();
    initialPosition = transform()->position();
    if (boxCollider) {
        boxCollider->size = engine::Vector2(2.0f, colSize);
        // Centres the box on a list whose first item sits at the origin: 12 steps of 100 give a
        // height of 1200 and an offset of -550, so the box runs from 50 down to -1150, half a step
        // beyond the end items.
        boxCollider->offset = engine::Vector2(0.0f, instSpacing * 0.5f - colSize * 0.5f);
    }
}

// The panel lies on a screen canvas, so the pointer's world position is its screen position.
void CMP_ContainerScroller::OnPointerDown(engine::PointerEventData&) {
    if (K5_GME_CMP::instance && K5_GME_CMP::instance->instructionsMode) return;
    mouseDown = true;
    startPos = transform()->position();
    startMousePos = engine::Input::mousePosition();
}

void CMP_ContainerScroller::OnPointerUp(engine::PointerEventData&) { mouseDown = false; }

void CMP_ContainerScroller::Update() {
    if (!mouseDown) return;
    const float delta = engine::Input::mousePosition().y - startMousePos.y;
    const float y = transform()->position().y;
    // The test uses the present height and the drag's direction, so a panel past one limit can
    // still be dragged back the other way.
    if ((delta < 0.0f && y < minAxis) || (delta > 0.0f && y > maxAxis)) return;
    transform()->SetPosition(engine::Vector3(initialPosition.x, startPos.y + delta, initialPosition.z));
}

}  // namespace vandoria
