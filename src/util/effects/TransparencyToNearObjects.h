#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// A trigger (on the camera or the companion) that makes whatever enters it see-through:
// every TransparentValueMaterials on the entering object or below it.
class TransparencyToNearObjects : public engine::Behaviour {
public:
    ~TransparencyToNearObjects() override;

    // Called at the fixed step a collider starts touching the trigger.
    void OnTriggerEnter(engine::Collider& other) override;
    // Called at the fixed step it stops touching it.
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace vandoria
