#pragma once
// The size of the exit button of other screens from the canvas width (DataManager::width):
// 0.8 up to 145 units, 0.85 up to 200, unchanged above.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIButtonExitGeneral : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rect;  // the button's rectangle, set on the scene object

    // Called before the first update: scales the button.
    void Start() override;
};

}  // namespace vandoria
