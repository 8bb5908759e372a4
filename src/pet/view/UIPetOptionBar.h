#pragma once
// One option of the pet screen's bottom bar (a need bar or the pet switcher).
#include "engine/scene/Component.h"

namespace vandoria {

class UIPetView;

class UIPetOptionBar : public engine::Behaviour {
public:
    engine::Ref<UIPetView> mainScript;
    bool selected = false;

    // The option's button: ignored while no pet stands in the scene; else it is selected,
    // becomes the option touched last and the bar is laid out again.
    void TouchOption();
};

}  // namespace vandoria
