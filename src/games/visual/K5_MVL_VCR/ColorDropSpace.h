#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// One gap of the chromatic circle: the drop target named by its colour's id and tagged for
// the colour buttons, with its rectangle and coloured image.
class ColorDropSpace : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;

    // Called when the component exists: takes the rectangle and the image of its object.
    void Awake() override;
};

}  // namespace vandoria
