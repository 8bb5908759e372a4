#pragma once
// Follows another UI rectangle each frame: the same world position and the same size.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class ImitateUIRect : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> t;  // its own, when not set
    engine::Ref<engine::RectTransform> rectToImitate;

    // Called when the component is made: takes its own rectangle.
    void Awake() override;
    // Called each frame: nothing without a rectangle to imitate.
    void Update() override;
};

}  // namespace vandoria
