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
    // Where a host holds it, in screen pixels: inside the top-left corner, MARGIN from both
    // edges, SIZE square before its scale; CORNER_REACH at the largest.
    static constexpr float MARGIN = 8.0f;
    static constexpr float SIZE = 64.0f;
    static constexpr float CORNER_REACH = MARGIN + SIZE;
};

}  // namespace vandoria
