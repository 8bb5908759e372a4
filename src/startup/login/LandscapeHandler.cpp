/*
 * Holds listed rects to a television layout by writing their size and position again and again.
 * Start decides once whether the routine runs; Run then repeats Adjust, which resolves rects by
 * name and takes the values from ToGrid.
 */
#include "startup/login/LandscapeHandler.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(LandscapeHandler);

void LandscapeHandler::Start() {
    if (ViewManager::instance && ViewManager::instance->IsTV()) StartCoroutine(Run());
}

engine::Routine LandscapeHandler::Run() {
    co_await engine::Wait::Seconds(FIRST_DELAY);
    for (;;) {
        Adjust();
        co_await engine::Wait::Seconds(INTERVAL);
    }
}

void LandscapeHandler::Adjust() {
    const engine::Vector2 zero{0.0f, 0.0f};
    for (auto& group : elementsGroups)
        for (auto& e : group.elements) {
            // An element whose object is not found is tried again on the next round; once found,
            // the rect is kept and the search by name stops.
            if (!e.rect) {
                if (e.rectName.empty()) continue;
                engine::GameObject* obj = engine::GameObject::Find(e.rectName);
                if (!obj) continue;
                e.rect = dynamic_cast<engine::RectTransform*>(obj->transform());
                if (!e.rect) continue;
            }
            // A pair of zeros leaves the property alone, but a single zero is still written: on a
            // screen 1920 wide, (4, 0) at scale 1 gives (480, 0).
            if (!(e.toGrid == zero)) e.rect->SetSizeDelta(ToGrid(e.toGrid));
            if (!(e.anchoredPos == zero)) e.rect->SetAnchoredPosition(ToGrid(e.anchoredPos));
        }
}

engine::Vector2 LandscapeHandler::ToGrid(const engine::Vector2& divisors) const {
    DataManager* data = DataManager::instance;
    if (!data) return {0.0f, 0.0f};
    const bool iPhone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    return ToGrid(divisors, data->width, data->height, iPhone ? data->dpiScaleFactor : 1.0f);
}

engine::Vector2 LandscapeHandler::ToGrid(const engine::Vector2& divisors, float width, float height, float scale) {
    return {divisors.x == 0.0f ? 0.0f : width / divisors.x * scale,
            divisors.y == 0.0f ? 0.0f : height / divisors.y * scale};
}

}  // namespace vandoria
