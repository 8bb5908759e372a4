/*
 * Sets a rectangle's lower and upper anchors from one of three stored pairs, selected by device
 * type. Start asks the view manager for the type once; a later call to SetAnchorsByDeviceType
 * applies another pair.
 */
#include "ui/layout/ResponsiveAnchors.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(ResponsiveAnchors);

void ResponsiveAnchors::Start() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    // Without a view manager the phone pair is applied.
    SetAnchorsByDeviceType(ViewManager::instance ? ViewManager::instance->GetDeviceType() : DeviceType::STANDARD_PHONE);
}

void ResponsiveAnchors::SetAnchorsByDeviceType(DeviceType deviceType) {
    // The phone pair is the starting value, so any type other than the two tested below keeps it.
    engine::Vector2 lo = minAnchorsStandardPhone, hi = maxAnchorsStandardPhone;
    if (deviceType == DeviceType::TABLET) {
        lo = minAnchorsStandardTablet;
        hi = maxAnchorsStandardTablet;
    } else if (deviceType == DeviceType::IPHONEX) {
        lo = minAnchorsStandardIphoneX;
        hi = maxAnchorsStandardIphoneX;
    }
    SetAnchors(lo.x, lo.y, hi.x, hi.y);
}

void ResponsiveAnchors::SetAnchors(float min_x, float min_y, float max_x, float max_y) {
    // Looked up here as well because this method can be called before Start. An object without a
    // rectangle is left alone.
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (rectTransform) rectTransform->SetAnchors(engine::Vector2(min_x, min_y), engine::Vector2(max_x, max_y));
}

}  // namespace vandoria
