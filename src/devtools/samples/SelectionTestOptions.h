#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "widgets/selection/DynamicSelection.h"

namespace vandoria {

// Fills a selection widget with text options: "Airplane" and "Robot", a new row, "Yeti"
// (the right one) and "Home". Each option's object is named after its text.
class SelectionTestOptions : public engine::Behaviour {
public:
    engine::Ref<DynamicSelection> selection;  // its object's own when unset

    // Called before the first frame: adds the options.
    void Start() override;
};

}  // namespace vandoria
