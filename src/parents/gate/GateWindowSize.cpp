/*
 * Computes a window's size from orientation, device class and canvas width, and applies it to the
 * window while the caller keeps the numbers.
 */
#include "parents/gate/GateWindowSize.h"

#include "engine/ui/RectTransform.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

engine::Vector2 GateWindowSize::For(ORIENTATION_SCREEN orientation, bool tablet, float width,
                                    engine::Vector2 previous) {
    switch (orientation) {
        case ORIENTATION_SCREEN::landscape: {
            // A width of 1000 gives 260 by 200.
            const float w = width * 26.0f / 100.0f;
            return {w, w / 1.3f};
        }
        case ORIENTATION_SCREEN::portrait: {
            // A width of 1000 gives 800 by 1200 on a phone and 600 by 900 on a tablet.
            const float w = width * (tablet ? 60.0f : 80.0f) / 100.0f;
            return {w, w * 1.5f};
        }
        // Resize passes the caller's w and h as the previous size, so they must hold a usable size
        // before a square screen is met.
        case ORIENTATION_SCREEN::squared: break;
    }
    return previous;
}

void GateWindowSize::Resize(engine::RectTransform* window, float& w, float& h) {
    if (!ViewManager::instance) return;
    ViewManager::instance->ReviewSizeDevice();
    const float width = DataManager::instance ? DataManager::instance->width : ViewManager::canvasWidth;
    const engine::Vector2 size =
        For(ViewManager::instance->GetOrientation(), ViewManager::instance->IsTablet(), width, {w, h});
    w = size.x;
    h = size.y;
    if (window) window->SetSizeDelta(size);
}

}  // namespace vandoria
