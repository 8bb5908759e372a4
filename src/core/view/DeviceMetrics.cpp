/*
 * Pure threshold and ratio calculations that sort screens into classes and derive layout sizes;
 * results depend on the arguments alone.
 */
#include "core/view/DeviceMetrics.h"

namespace vandoria::DeviceMetrics {

// Exactly 250 units is not yet a tablet.
bool IsTabletWidth(float canvasWidth) { return canvasWidth > TABLET_CANVAS_WIDTH; }

ORIENTATION_SCREEN OrientationOf(float width, float height) {
    if (height < width) return ORIENTATION_SCREEN::landscape;
    if (width < height) return ORIENTATION_SCREEN::portrait;
    return ORIENTATION_SCREEN::squared;
}

// 320 dpi gives 3.2; the zero case keeps sizes from being scaled to nothing.
float DpiScaleFactor(float dpi) { return dpi == 0.0f ? 1.0f : dpi / 100.0f; }

DeviceType DeviceTypeOf(bool iPhone, bool debugIphoneX, float diagonalInches) {
    // Either flag wins over the measured diagonal.
    if (debugIphoneX || iPhone) return DeviceType::STANDARD_PHONE;
    return diagonalInches > 6.5f ? DeviceType::TABLET : DeviceType::STANDARD_PHONE;
}

bool IsWideScreen(int width, int height) {
    // Avoids dividing by zero. As examples, 1920 x 1080 gives about 1.78 and passes, 2400 x 1080
    // gives about 2.22 and does not.
    if (height == 0) return false;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    return ratio >= 1.7f && ratio <= 1.8f;
}

bool IsCommonTVResolution(int width, int height) {
    return (width == 1920 && height == 1080) || (width == 3840 && height == 2160) || (width == 1280 && height == 720);
}

float PanelWidth(float width, ORIENTATION_SCREEN orientation) {
    // A landscape width of 1000 gives 400; squared counts as full width.
    return orientation == ORIENTATION_SCREEN::landscape ? width / 2.5f : width;
}

float SafeAreaYPosition(const engine::Rect& safeArea, float anchoredY) {
    const float denominator = safeArea.y + anchoredY;
    // No finite position: the rectangle stays where it is.
    if (denominator == 0.0f) return anchoredY;
    // Height 800, safe y 80 and anchored y -60 give 800 / 20 = 40, returned as -40.
    float y = safeArea.height / denominator;
    if (y > 0.0f) y = -y;
    return y;
}

}  // namespace vandoria::DeviceMetrics
