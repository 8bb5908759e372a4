/*
 * Takes a snapshot of the canvas, asking for the device review before reading the static sizes;
 * with no view manager they are read as they stand.
 */
#include "ui/helpers/CanvasMetrics.h"

#include "core/view/ViewManager.h"

namespace vandoria {

CanvasMetrics CanvasMetrics::Current() {
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    CanvasMetrics m;
    m.width = ViewManager::canvasWidth;
    m.height = ViewManager::canvasHeight;
    m.tablet = DeviceMetrics::IsTabletWidth(m.width);
    m.orientation = DeviceMetrics::OrientationOf(m.width, m.height);
    m.mobile = ViewManager::IsMobile();
    return m;
}

}  // namespace vandoria
