/*
 * Copies position and size from one rectangle to another on every update, doing nothing while
 * either is absent. Rotation and scale are not copied, so the two can still look different on
 * screen.
 */
#include "util/layout/ImitateUIRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ImitateUIRect);

void ImitateUIRect::Awake() {
    // A rectangle assigned beforehand is kept.
    if (!t) t = GetComponent<engine::RectTransform>();
}

void ImitateUIRect::Update() {
    engine::RectTransform* own = t.get();
    engine::RectTransform* other = rectToImitate.get();
    if (!own || !other) return;
    own->SetPosition(other->position());
    // The size of the rectangle, whatever the two anchors are.
    const engine::Vector2 size = other->rect().size();
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace vandoria
