#pragma once
// A draggable part name at the vet: remembers the last drop label it moved onto and, when
// released, asks the challenge whether that was the part of the round. Moving onto a label
// is found by the two labels' 2D triggers (the name label carries a kinematic body); a label
// let go over a drop label counts that one as passed last.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include "util/drag/UniversalDragNDrop.h"

namespace vandoria {

class VIS_NAT_Pet_Take_Care_Drag : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trigger;  // the last drop label entered; leaving keeps it

    void Start() override;
    // Called when the label is moved onto another label's trigger.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Called after each frame's moves: where the held label is.
    void LateUpdate() override;
    void OnDrop();

private:
    engine::Ref<UniversalDragNDrop> drag_;
    engine::Vector2 heldAt_;
    bool held_ = false;  // held since the last release
};

}  // namespace vandoria
