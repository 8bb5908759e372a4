#pragma once
// Lets a sprite take shadows: when it starts, its renderer receives shadows and its own
// material's "_Color" takes the sprite's tint, so a lit sprite material shows the tint.
#include "engine/scene/Component.h"

namespace vandoria {

class SpriteShadow : public engine::Behaviour {
public:
    // Called before the first update.
    void Start() override { SetColor(); }
    void SetColor();
};

}  // namespace vandoria
