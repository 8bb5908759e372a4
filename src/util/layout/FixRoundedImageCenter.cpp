/*
 * Derives an object's local x from its current width late in each frame, after size changes made
 * in that frame's updates.
 */
#include "util/layout/FixRoundedImageCenter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FixRoundedImageCenter);

void FixRoundedImageCenter::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void FixRoundedImageCenter::LateUpdate() {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    // A width of 200 gives x = -100; z is forced to 0.
    const float x = -rt->sizeDelta().x / 2.0f;
    rt->localPosition = engine::Vector3(x, rt->localPosition.y, 0.0f);
    pos = engine::Vector2(x, rt->localPosition.y);
}

}  // namespace vandoria
