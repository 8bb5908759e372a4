/*
 * Fits panels to the screen and, in landscape or on a TV, scales extra items. Start calls Resize
 * after Awake has found the root canvas and, with no containers listed, taken the object's own
 * rectangle. Resize lets ViewManager size the panels first, then tells the listeners, then scales
 * the items; without a ViewManager it does nothing.
 */
#include "ui/sizing/UISpecialContainer.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/view/ViewManager.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

ENGINE_COPYABLE(UISpecialContainer);

using engine::Vector2;
using engine::Vector3;

void UISpecialContainer::Awake() {
    rootCanvas = transform()->root()->GetComponent<engine::RectTransform>();
    if (containers.empty())
        if (auto* own = GetComponent<engine::RectTransform>()) containers.emplace_back(own);
}

void UISpecialContainer::Start() { Resize(); }

void UISpecialContainer::Resize() {
    ViewManager* vm = ViewManager::instance;
    if (!vm) return;
    const ORIENTATION_SCREEN o = vm->GetOrientation();
    std::vector<engine::RectTransform*> panels;
    for (auto& c : containers)
        if (c) panels.push_back(c.get());
    vm->ResizeUI(panels, rootCanvas.get(), noResizeW, noResizeH);
    for (auto& listener : onResizeCallbackGameObjects)
        if (listener) listener->SendMessage("OnScreenResized", o);
    if (o != ORIENTATION_SCREEN::landscape && !vm->IsTV()) return;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (const ScaleRectItem& item : scaleRectItems) {
        Vector2 s = item.customScale == Vector2::zero() ? Vector2(1, 1) : item.customScale;
        // fitWidth wins over fitHeight, and either one replaces customScale. At 1920 x 1080 they
        // give 0.64 and 0.36, before customMultiplier.
        if (item.fitWidth)
            s = Vector2(w / (w + h), w / (w + h));
        else if (item.fitHeight)
            s = Vector2(h / (w + h), h / (w + h));
        s = s * item.customMultiplier;
        if (!item.rect) continue;
        // A hand item keeps its own scale; the object in `handToMove` is scaled instead, with 0.5
        // as the ceiling: 0.64 becomes 0.5, while 0.36 stays.
        if (auto* hand = item.rect->GetComponent<UIHandMove>()) {
            if (hand->handToMove)
                hand->handToMove->localScale = s.x > 0.5f ? Vector3(0.5f, 0.5f, 0.5f) : Vector3(s.x, s.y, 1);
            hand->startHidden = true;
        } else {
            item.rect->localScale = Vector3(s.x, s.y, 1);
        }
    }
}

}  // namespace vandoria
