#pragma once
// The first-pet window, made over the current scene (the top bar's pet selection screen).
#include "engine/scene/GameObject.h"

namespace vandoria {

class PetSelectorBuilder {
public:
    static constexpr const char* NAME = "CanvasPetSelector";
    // The window with its two portraits, continue and exit buttons.
    static engine::GameObject* Create();
};

}  // namespace vandoria
