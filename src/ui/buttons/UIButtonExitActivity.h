#pragma once
// The size of an activity's exit button from the canvas width (DataManager::width): the
// width truncated to whole units; 0.7 up to 145, 0.8 up to 200, 1 above.
#include "engine/scene/Component.h"

namespace vandoria {

class UIButtonExitActivity : public engine::Behaviour {
public:
    // Called before the first update: scales the button.
    void Start() override;
    // The scale for a canvas `width` units wide.
    static float ScaleFor(float width);
};

}  // namespace vandoria
