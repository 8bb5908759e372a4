/*
 * Shrinks the referenced rectangle once, at start, on narrow canvases; without a DataManager or a
 * rectangle nothing changes.
 */
#include "ui/buttons/UIButtonExitGeneral.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonExitGeneral);

void UIButtonExitGeneral::Start() {
    if (!DataManager::instance || !rect) return;
    const float w = DataManager::instance->width;
    if (w > 200.0f) return;
    // The width is not truncated here: 145.5 already gives 0.85.
    const float s = w <= 145.0f ? 0.8f : 0.85f;
    rect->localScale = engine::Vector3(s, s, s);
}

}  // namespace vandoria
