#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// Moves UI rectangles of the finish screen (devices with a notch); applied once unless
// debugging or on such a device, where it holds them every frame.
class ActivityLevelCompletedResponsiveFix : public engine::Behaviour {
public:
    struct RectTransformResponsiveFix {
        bool anchorPointsAdjust = false;
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        bool offsetAdjust = false;
        engine::Vector2 offsetMin;
        engine::Vector2 offsetMax;  // inward distances from the upper-right corner
        engine::Ref<engine::RectTransform> rectTransform;
    };

    std::vector<RectTransformResponsiveFix> rectsToAdjust;
    bool debug = false;
    bool isIphoneX = false;

    void Update() override;
};

}  // namespace vandoria
