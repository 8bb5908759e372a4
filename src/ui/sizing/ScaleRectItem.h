#pragma once
// An element a UISpecialContainer scales to the screen's shape.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

struct ScaleRectItem {
    engine::Ref<engine::RectTransform> rect;
    bool fitWidth = false;
    bool fitHeight = false;
    float customMultiplier = 1.0f;
    engine::Vector2 customScale;  // zero: (1, 1)
};

}  // namespace vandoria
