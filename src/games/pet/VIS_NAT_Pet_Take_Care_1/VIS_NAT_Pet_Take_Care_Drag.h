#pragma once
// A draggable part name at the vet: remembers the last drop label it moved onto and, when
// released, asks the challenge whether that was the part of the round. Moving onto a label
// is found by the two labels' rectangles on the screen, each frame.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class VIS_NAT_Pet_Take_Care_Drag : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trigger;  // the last drop label entered; leaving keeps it

    void Start() override;
    void Update() override;
    // Called when the label is moved onto a drop label.
    void Enter(engine::Transform* dropLabel);
    void OnDrop();

private:
    std::vector<engine::Transform*> over_;  // the drop labels under the label now
};

}  // namespace vandoria
