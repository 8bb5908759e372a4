#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

// Draws a sprite (or a plain colour without one). Filled images show fillAmount of the
// sprite along fillMethod.
class Image : public Graphic, public LayoutSource {
public:
    ~Image() override;
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;
    // Sliced: whether the middle slice is drawn.
    bool fillCenter = true;
    // Touches hit only where the sprite's alpha is at least this (0: the whole rectangle).
    float alphaHitTestMinimumThreshold = 0.0f;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0.0f : (f > 1 ? 1.0f : f); }

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's (nothing without a sprite).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // Also refuses a point where the sprite is more transparent than the threshold (a
    // sprite without pixels is opaque everywhere).
    bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const override;

private:
    float fillAmount_ = 1.0f;
};

// Draws a texture (or the part of it given by uvRect).
class RawImage : public Graphic {
public:
    ~RawImage() override;
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
