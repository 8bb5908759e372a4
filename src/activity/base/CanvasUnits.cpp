/*
 * Looks for the nearest canvas at or above the object, then measures that canvas's root.
 */
#include "activity/base/CanvasUnits.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "core/data/DataManager.h"

namespace vandoria {

engine::Vector2 CanvasUnits::SizeOf(const engine::Transform* onCanvas) {
    engine::Canvas* canvas = nullptr;
    for (const engine::Transform* t = onCanvas; t && !canvas; t = t->parent())
        canvas = t->gameObject()->GetComponent<engine::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    // A world-space canvas is sized in scene units, not screen units, so it goes to the fallbacks.
    if (canvas && canvas->renderMode != engine::RenderMode::WorldSpace) {
        canvas->Refresh();
        if (const engine::RectTransform* rt = canvas->rectTransform()) {
            const engine::Rect r = rt->rect();
            // An empty rect also falls through, so both sides of the result are above zero.
            if (r.width > 0.0f && r.height > 0.0f) return {r.width, r.height};
        }
    }
    if (DataManager::instance && DataManager::instance->width > 0.0f && DataManager::instance->height > 0.0f)
        return {DataManager::instance->width, DataManager::instance->height};
    return {1280.0f, 800.0f};
}

}  // namespace vandoria
