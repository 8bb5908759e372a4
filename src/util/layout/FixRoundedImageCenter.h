#pragma once
// Keeps a rounded image centred on its left-pivoted rectangle: each late frame its local x is
// minus half its width, its y stays.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class FixRoundedImageCenter : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;  // its own, when not set
    engine::Vector2 pos;                               // the position last set

    // Called when the component is made: takes its own rectangle.
    void Awake() override;
    // Called each frame after every Update.
    void LateUpdate() override;
};

}  // namespace vandoria
