#pragma once
// Logs what two loaded bundles hold: the clips of "pk4_llk_dflu/sounds/en" and the sprites of
// "sprites/letters/outline/upper".
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class Demo : public engine::Behaviour {
public:
    static inline const std::string CLIPS_BUNDLE = "pk4_llk_dflu/sounds/en";
    static inline const std::string SPRITES_BUNDLE = "sprites/letters/outline/upper";

    // Called before the first update: one line per clip, then one per sprite.
    void Start() override;
};

}  // namespace vandoria
