/*
 * Works out how many pixels one canvas unit takes, from a fixed factor, the screen's dpi or the
 * ratio of screen to reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(CanvasScaler);

// Each class's table of virtual functions lives here, so using the class links this declaration.
CanvasScaler::~CanvasScaler() = default;

float CanvasScaler::ComputeScaleFactor(const Vector2& screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            float d = dpi > 0 ? dpi : fallbackScreenDPI;
            return defaultSpriteDPI > 0 ? d / defaultSpriteDPI : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Guards the divisions and the logarithms below, which need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return Mathf::Min(sx, sy);
        case ScreenMatchMode::Shrink: return Mathf::Max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blends the ratios as logarithms so that doubling and halving cancel out: with sx = 2, sy =
    // 0.5 and m = 0.5 the logs 1 and -1 average to 0 and the scale is 1, where a plain average
    // gives 1.25.
    float logScale = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m);
    return std::pow(2.0f, logScale);
}

}  // namespace engine
