#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RoundedImage.h"

#include "core/view/DeviceMetrics.h"

namespace vandoria {

// Picks the corner radii of the rounded image on its object by device type, and can raise
// them to minimums. Radii are (top-left, top-right, bottom-right, bottom-left).
class RoundedImageResponsiveBorder : public engine::Behaviour {
public:
    DeviceType deviceType = DeviceType::STANDARD_PHONE;
    engine::Ref<engine::RoundedImage> radiusModifier;  // the per-corner radius setting
    engine::Vector4 standardPhoneBorderRadius{0, 0, 0, 0};
    engine::Vector4 tabletPhoneBorderRadius{0, 0, 0, 0};
    engine::Vector4 iphoneXPhoneBorderRadius{0, 0, 0, 0};
    bool debug = false;
    DeviceType debugDeviceType = DeviceType::STANDARD_PHONE;

    // Called before the first frame it is enabled: the image's setting, the device type, the radii.
    void Start() override;
    // Called each time it is switched on after its start: the radii again.
    void OnEnable() override;

    // The radii of the device type into the image's per-corner setting (none: nothing).
    void SetBorderRadius();
    // Raises every radius of the three device types to at least the matching minimum.
    void SetMinimunBorders(engine::Vector4 minBorders);

private:
    bool started_ = false;
};

}  // namespace vandoria
