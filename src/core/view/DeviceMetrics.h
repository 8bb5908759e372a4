#pragma once
#include <string>

#include "engine/math/Math.h"

namespace vandoria {

enum class ORIENTATION_SCREEN { landscape = 0, portrait = 1, squared = 2 };
enum class DeviceType { STANDARD_PHONE = 0, TABLET = 1, IPHONEX = 2 };

// The device classes that layouts choose from, as pure functions of the measures, so the
// view service and tests share one table.
namespace DeviceMetrics {

// Canvas widths above this many UI units are tablets.
constexpr float TABLET_CANVAS_WIDTH = 250.0f;

// The canvas class: a tablet when the canvas is wider than 250 units.
bool IsTabletWidth(float canvasWidth);
// Landscape when height < width, portrait when width < height, squared when equal.
ORIENTATION_SCREEN OrientationOf(float width, float height);
// Screen dpi / 100, or 1 when the screen reports no dpi.
float DpiScaleFactor(float dpi);
// Phone on iPhone or with the notch debug switch; otherwise a tablet above 6.5 inches.
DeviceType DeviceTypeOf(bool iPhone, bool debugIphoneX, float diagonalInches);

// The screen fall-back of the TV check: a width / height ratio within [1.7, 1.8].
bool IsWideScreen(int width, int height);
// 1920 x 1080, 3840 x 2160 or 1280 x 720.
bool IsCommonTVResolution(int width, int height);

// The panel width ResizeUI hands out: the full width, but width / 2.5 in landscape.
float PanelWidth(float width, ORIENTATION_SCREEN orientation);

// SafeAreaY's new anchored y for a rectangle whose anchored y lies below the safe area:
// safe height / (safe y + anchored y), negated when positive; unchanged when that sum is 0.
float SafeAreaYPosition(const engine::Rect& safeArea, float anchoredY);

}  // namespace DeviceMetrics

}  // namespace vandoria
