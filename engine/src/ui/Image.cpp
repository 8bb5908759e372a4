/*
 * Sizes and hit-tests images. pixelsPerUnit turns sprite pixels into canvas units for the
 * preferred size, which SetNativeSize writes to the rectangle; Raycast adds an optional test of
 * the sprite's alpha to the one in Graphic.
 */
#include "engine/ui/Image.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COPYABLE(Image);
ENGINE_COPYABLE(RawImage);

// Each class's table of virtual functions lives here, so using the class links this declaration.
Image::~Image() = default;
RawImage::~RawImage() = default;

float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit : 100.0f;
    // Example: a sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64
    // pixels of width prefer 32 units.
    float ppu = reference > 0 ? spritePpu / reference : 1.0f;
    return ppu * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
}

float Image::preferredWidth() const { return sprite ? sprite->rect.width / pixelsPerUnit() : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->rect.height / pixelsPerUnit() : 0.0f; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

bool Image::Raycast(const Vector2& sp, Camera* cam) const {
    if (!Graphic::Raycast(sp, cam)) return false;
    if (!(alphaHitTestMinimumThreshold > 0)) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    const Sprite* s = sprite.get();
    RectTransform* rt = rectTransform();
    if (!s || !s->texture || s->texture->width() <= 0 || !rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, sp, cam, local)) return false;
    const Rect r = rt->rect();
    if (!(r.width > 0) || !(r.height > 0)) return false;
    // The point's place in the rectangle, then in the sprite's pixels (a simple image
    // stretches the sprite over the rectangle).
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    // Scaling by width - 1 keeps the result within the sprite's own pixels: for x 20 and width 10,
    // u = 0 gives 20 and u = 1 gives 29.
    const int px = static_cast<int>(s->rect.x + Mathf::Clamp01(u) * (s->rect.width - 1) + 0.5f);
    const int py = static_cast<int>(s->rect.y + Mathf::Clamp01(v) * (s->rect.height - 1) + 0.5f);
    return s->texture->GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
