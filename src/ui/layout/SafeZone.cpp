/*
 * Waits a moment after the start, then passes the panel's rectangle to the view manager, which
 * does the placing.
 */
#include "ui/layout/SafeZone.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(SafeZone);

void SafeZone::Start() { StartCoroutine(Place()); }

engine::Routine SafeZone::Place() {
    engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect) co_return;
    co_await engine::Wait::Seconds(DELAY);
    // Both are tested after the wait, since either may have gone during it.
    if (ViewManager::instance && rect) ViewManager::instance->SafeAreaY(rect.get());
}

}  // namespace vandoria
