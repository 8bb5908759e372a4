/*
 * Copies one of three sets of corner radii into the rounded image on the same object, chosen by a
 * device type that Start reads from the view manager. Enabling the object again or raising the
 * minimums applies the chosen set again.
 */
#include "ui/images/RoundedImageResponsiveBorder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(RoundedImageResponsiveBorder);

void RoundedImageResponsiveBorder::Start() {
    radiusModifier = GetComponent<engine::RoundedImage>();
    if (ViewManager::instance) deviceType = ViewManager::instance->GetDeviceType();
    started_ = true;
    SetBorderRadius();
}

// The first enabling comes before Start, when the image and the device type have not been looked
// up, so it is skipped.
void RoundedImageResponsiveBorder::OnEnable() {
    if (started_) SetBorderRadius();
}

void RoundedImageResponsiveBorder::SetBorderRadius() {
    engine::RoundedImage* image = radiusModifier.get();
    if (!image) return;
    switch (deviceType) {
        case DeviceType::TABLET: image->cornerRadii = tabletPhoneBorderRadius; break;
        case DeviceType::IPHONEX: image->cornerRadii = iphoneXPhoneBorderRadius; break;
        default: image->cornerRadii = standardPhoneBorderRadius; break;
    }
    image->perCorner = true;
    image->round = false;
}

// The larger value wins corner by corner and is stored: radii (8, 0, 0, 20) with minimums of 10
// become (10, 10, 10, 20). Later, lower minimums do not bring them down again.
void RoundedImageResponsiveBorder::SetMinimunBorders(engine::Vector4 minBorders) {
    for (engine::Vector4* v : {&standardPhoneBorderRadius, &tabletPhoneBorderRadius, &iphoneXPhoneBorderRadius})
        for (int i = 0; i < 4; ++i) (*v)[i] = std::max((*v)[i], minBorders[i]);
    SetBorderRadius();
}

}  // namespace vandoria
