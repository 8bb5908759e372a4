#pragma once
// A season picture that starts at a random tilt between -50 and 50 degrees and then turns
// slowly about its face (10 degrees a second), for as long as it is shown.
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace vandoria {

class SeasonElementUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageToRotate;
    engine::SpritePtr spriteImg;
    float minRotation = -50.0f, maxRotation = 50.0f;  // degrees
    float rotationSpeed = 10.0f;                      // degrees per second
    engine::Vector3 initialRotation;

    // Called before the first update: takes its image and starts turning.
    void Start() override;
    void SetRandomRotation();

private:
    engine::Routine Turn();
};

}  // namespace vandoria
