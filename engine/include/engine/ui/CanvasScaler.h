#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Sets the scale factor of the root canvas on its object, by mode:
// ConstantPixelSize: `scaleFactor`; ScaleWithScreenSize: from the screen against
// `referenceResolution` (match width or height on a log scale by `matchWidthOrHeight`,
// 0 = width, 1 = height; or expand / shrink); ConstantPhysicalSize: screen dpi over
// `defaultSpriteDPI` (`fallbackScreenDPI` when the screen reports none).
class CanvasScaler : public Behaviour {
public:
    ~CanvasScaler() override;
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    // The factor for a screen of `screenSize` pixels.
    float ComputeScaleFactor(const Vector2& screenSize, float dpi) const;
};

}  // namespace engine
