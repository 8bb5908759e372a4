#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Shrinks its rectangle to fit inside its parent's, never grows it: each frame the local
// scale is min(parent width / width, 1, parent height / height) on all axes.
class RectFit : public engine::Behaviour {
public:
    // Called each frame.
    void Update() override;
};

}  // namespace vandoria
