#pragma once
// On the scene's sun light: hands the light to the world manager's climate controller.
#include "engine/scene/Component.h"

namespace vandoria {

class ClimateControllerLight : public engine::Behaviour {
public:
    // Called before the first frame: with a world manager, its light becomes the sun.
    void Start() override;
};

}  // namespace vandoria
