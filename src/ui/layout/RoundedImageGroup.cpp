/*
 * Applies one border width and one radius across the listed images, changing only what an image
 * already uses: a border it draws, a uniform radius, a single-edge radius. Bars are recognised by
 * their object's name and sized last.
 */
#include "ui/layout/RoundedImageGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

ENGINE_COPYABLE(RoundedImageGroup);

using engine::RectTransform;

void RoundedImageGroup::Set(float borderWidth, float radius) {
    for (auto& ref : images) {
        engine::RoundedImage* image = ref.get();
        if (!image) continue;
        if (RectTransform* rt = image->rectTransform()) {
            const engine::Rect r = rt->rect();
            // Only an extent of exactly zero is filled in with the border width; a size already
            // laid out is kept.
            if (r.width == 0) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, borderWidth);
            if (r.height == 0) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, borderWidth);
        }
        // An image with no border stays without one.
        if (image->borderWidth > 0) image->borderWidth = borderWidth;
        if (image->uniform()) image->radius = radius;
        if (image->singleEdge) image->edgeRadius = radius;
        RectTransform* rt = image->rectTransform();
        if (!rt) continue;
        const std::string& name = image->gameObject()->name;
        if (name != "Vertical" && name != "Horizontal") continue;
        const bool vertical = name == "Vertical";
        // Replaces any size given above. With a border width of 10, a "Vertical" bar becomes 14
        // wide and 20 high, a "Horizontal" one 20 wide and 14 high.
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, (vertical ? 1.4f : 2.0f) * borderWidth);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, (vertical ? 2.0f : 1.4f) * borderWidth);
    }
}

}  // namespace vandoria
