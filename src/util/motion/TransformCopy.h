#pragma once
// Copies another transform's local position, rotation and scale every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TransformCopy : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> tg;

    void Update() override;
};

}  // namespace vandoria
