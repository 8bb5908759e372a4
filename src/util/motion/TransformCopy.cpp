/*
 * Every frame overwrites this object's local pose with that of `tg`, and leaves it alone while
 * `tg` is empty.
 */
#include "util/motion/TransformCopy.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TransformCopy);

void TransformCopy::Update() {
    engine::Transform* from = tg.get();
    if (!from) return;
    engine::Transform* to = transform();
    to->localPosition = from->localPosition;
    to->localRotation = from->localRotation;
    to->localScale = from->localScale;
}

}  // namespace vandoria
