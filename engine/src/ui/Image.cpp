#include "engine/ui/Image.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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
    float ppu = reference > 0 ? spritePpu / reference : 1.0f;
    return ppu * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
}

float Image::preferredWidth() const { return sprite ? sprite->rect.width / pixelsPerUnit() : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->rect.height / pixelsPerUnit() : 0.0f; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

}  // namespace engine
