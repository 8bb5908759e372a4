#pragma once
// A burst of falling, spinning stars with fading trails. The model has a child "Image
// Container" holding "Image" (the star) and a child "Trail" (an image whose lower edge
// follows the star).
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIStarParticlesGenerator : public engine::Behaviour {
public:
    static constexpr const char* STAR_BUNDLE = "sprites/shapes/filled";
    static constexpr const char* STAR_SPRITE = "activity_kin_template_shape_star_fill";

    engine::Ref<engine::GameObject> particleModel;
    engine::Ref<engine::Image> starImage;
    std::vector<engine::Ref<engine::GameObject>> particleInstances;
    std::vector<engine::Ref<engine::RectTransform>> imageContainerTransforms;
    std::vector<engine::Ref<engine::RectTransform>> imageTransforms;
    std::vector<engine::Ref<engine::RectTransform>> trailImageTransforms;
    std::vector<engine::Ref<engine::Image>> trailImages;
    int emission = 10;
    std::vector<engine::Color> colors;
    float speed = 4.0f;                              // units a frame
    float startingScale = 1.0f, endingScale = 1.0f;  // not used
    float startingRotationSpeed = 90.0f;             // degrees a second
    float endingRotationSpeed = 0.0f;                // not used
    float trailFix = 10.0f;
    float interpolator = 0.0f, curve = 0.0f;
    float trailDuration = 2.0f;
    float trailRemaining = 0.0f;
    float trailMaxAlpha = 0.5f;
    float startingInterpolation = 0.0f;

    // Called before the first frame: the model's star image, given the bundle's star when
    // the bundle manager exists.
    void Start() override;
    // Destroys the previous burst and makes a new one.
    void Emit();
    // Each frame while a burst exists: the stars fall, spin and their trails fade.
    void Update() override;
};

}  // namespace vandoria
