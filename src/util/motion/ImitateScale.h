#pragma once
// Scales a transform as another one is scaled, relative to its own scale at start.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class ImitateScale : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> transformToImitate;
    engine::Ref<engine::Transform> t;  // the one scaled; the own transform when empty at wake
    engine::Vector3 baseScale = engine::Vector3::one();

    void Awake() override;
    // Called before the first update: the scale it starts with is the base.
    void Start() override;
    void Update() override;
};

}  // namespace vandoria
