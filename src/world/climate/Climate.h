#pragma once
// One look of the day: the sky, the sun light, the ambient light, the camera's effects and
// whether the stars and the fireflies show.
#include "engine/math/Math.h"

namespace vandoria {

struct Climate {
    engine::Color skyTint;
    engine::Color groundTint;
    float atmosphereThickness = 1.0f;
    float exposure = 1.3f;
    engine::Color worldLightColor = engine::Color::white();
    float worldLightIntensity = 1.0f;
    float ambientLightIntensity = 1.0f;
    bool postProcessingBehaviour = false;
    bool showStarsOnSky = false;
    bool showFireflies = false;
};

}  // namespace vandoria
