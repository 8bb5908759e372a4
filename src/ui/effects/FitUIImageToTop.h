#pragma once
// Keeps an image half its drawn height below its anchor (its whole height under a notch),
// the drawn height following from the sprite's aspect ratio.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class FitUIImageToTop : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 pos;
    float aspect = 0.0f;  // sprite height / width
    bool notch = false;

    // Called before the first update: finds image and rectangle, the aspect and the notch.
    void Start() override;
    // Called every frame: the placement step.
    void Update() override;
};

}  // namespace vandoria
