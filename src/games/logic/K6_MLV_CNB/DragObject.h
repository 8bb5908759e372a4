#pragma once
// Holding a number cell: the touch makes it the game's held cell, the drag carries it under
// the finger (its collider a trigger, so it notes what it touches), the release ends the hold.
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace vandoria {
class K6_MLV_CNB;
}

namespace vandoria::Cells {

class DragObject : public engine::Behaviour {
public:
    engine::Ref<K6_MLV_CNB> parent;
    engine::Ref<engine::Collider2D> coll;

    // A press on the cell's collider.
    void OnMouseDown() override;
    // Each frame the press stays down: the cell follows the finger at its screen depth.
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // Every frame: a released hold ends; with no finger down the collider is solid again.
    void Update() override;
};

}  // namespace vandoria::Cells
