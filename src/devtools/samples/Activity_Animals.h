#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "widgets/selection/DynamicSelection.h"

namespace vandoria {

// A sample activity on the selection widget: gives the activity host its eight animal
// option ids, shuffled.
class Activity_Animals : public engine::Behaviour {
public:
    engine::Ref<DynamicSelection> selection;

    // Called before the first frame: takes the widget of its object when none is set, and
    // fills and shuffles ActivityManager::optionsID.
    void Start() override;
};

}  // namespace vandoria
