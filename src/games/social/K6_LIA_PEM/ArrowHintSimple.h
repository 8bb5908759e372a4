#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "util/behaviours/RotateTowards.h"

namespace vandoria {

// The arrow over the companion that points at the next party area.
class ArrowHintSimple : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<RotateTowards> arrowRotationScr;

    // The arrow turns toward `target` (upright) and shows.
    void ActivateHint(engine::Transform* target);
    // The arrow hides; hidden already, nothing changes.
    void DeativateHint();
};

}  // namespace vandoria
