#pragma once
// A stroke's marker: when it becomes active, `col` goes to the line's first point.
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class DAR_Stroke : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> col;
    engine::Ref<engine::LineRenderer> line;

    void OnEnable() override;
};

}  // namespace vandoria
