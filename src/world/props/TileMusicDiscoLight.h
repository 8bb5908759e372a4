#pragma once
// A disco light: a strong colour every 1 to 3 s and a slow sway on two axes.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileMusicDiscoLight : public engine::Behaviour {
public:
    uint8_t alphaTransparency = 100;
    float strobeTimeMin = 1.0f;
    float strobeTimeMax = 3.0f;
    std::vector<engine::Color> listOfColors;
    engine::Ref<engine::Renderer> meshRenderer;  // of the first child
    float strobeTimeStamp = 0.0f;
    int movX = 0, movZ = 0;

    // Called before the first frame: the colours and the sway amplitudes.
    void Start() override;
    void Update() override;
    // A colour as 8-bit channels (halves to even) with the light's alpha.
    engine::Color Quantized(const engine::Color& c) const;
};

}  // namespace vandoria
