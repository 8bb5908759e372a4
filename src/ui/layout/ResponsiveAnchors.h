#pragma once
// Picks a rectangle's anchors by device type (phone, tablet, notched phone) when it starts.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include "core/view/DeviceMetrics.h"

namespace vandoria {

class ResponsiveAnchors : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 minAnchorsStandardPhone, maxAnchorsStandardPhone{1, 1};
    engine::Vector2 minAnchorsStandardTablet, maxAnchorsStandardTablet{1, 1};
    engine::Vector2 minAnchorsStandardIphoneX, maxAnchorsStandardIphoneX{1, 1};
    bool debug = false;  // scene settings, not read
    DeviceType debugDeviceType = DeviceType::STANDARD_PHONE;

    // Called before the first frame: the anchors of the view manager's device type.
    void Start() override;
    void SetAnchorsByDeviceType(DeviceType deviceType);
    void SetAnchors(float min_x, float min_y, float max_x, float max_y);
};

}  // namespace vandoria
