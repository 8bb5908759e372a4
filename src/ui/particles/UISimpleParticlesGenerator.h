#pragma once
// A burst of spinning sprite particles, each drifting along its own turned diagonal.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UISimpleParticlesGenerator : public engine::Behaviour {
public:
    engine::SpritePtr particleSprite;
    std::vector<engine::Ref<engine::GameObject>> particleInstances;
    std::vector<engine::Ref<engine::GameObject>> particleChildrenInstances;
    std::vector<engine::Ref<engine::RectTransform>> particleTransforms;
    std::vector<engine::Ref<engine::RectTransform>> particleChildrenTransforms;
    int emission = 10;
    std::vector<engine::Color> colors;
    float startingSpeed = 100.0f;                                              // units a second
    float startingScale = 20.0f;                                               // particle size in units
    float startingRotationSpeed = 90.0f;                                       // degrees a second
    float endingSpeed = 0.0f, endingScale = 0.0f, endingRotationSpeed = 0.0f;  // not used by the burst

    // Destroys the previous burst and makes a new one: "Particle_i" turned at random, its
    // picture "Particle_Child_i" in one of the colours.
    void Emit();
    // Each frame: the burst drifts and spins.
    void Update() override;
};

}  // namespace vandoria
