#pragma once
// Keeps a transform turned as another one is, in world space.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class ImitateRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;  // the one imitated
    engine::Ref<engine::Transform> t;       // the one turned; the own transform when empty at wake

    void Awake() override;
    // Called after every update of the frame, so the target has moved.
    void LateUpdate() override;
};

}  // namespace vandoria
