/*
 * Collects the bar's buttons once, then keeps one of them chosen. Init, a press and GoPrevTool all
 * change tool through SetTool, which keeps current, prev, the highlight and the pressed flags in
 * step. Callbacks must be set before Init to hear of the first choice.
 */
#include "games/visual/K5_GME_PMC/ToolBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(ToolBar);

using engine::Vector3;

void ToolBar::Init() {
    if (started) return;
    started = true;
    highl = transform()->Find("_highlight");
    canvas = GetComponentInParent<engine::Canvas>();
    buttons.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (!child->name.empty() && child->name[0] == '_') continue;
        auto* b = child->GetComponent<ToolButton>();
        if (!b) b = child->AddComponent<ToolButton>();
        // The bar's offset replaces the button's own default, so buttons rise by the same height.
        b->yOffset = yOffset;
        buttons.emplace_back(b);
    }
    if (!buttons.empty()) SetTool(buttons.front().get());
}

void ToolBar::SetTool(ToolButton* b) {
    if (!b || b == current.get()) return;
    // Going back goes through here too, so two GoPrevTool calls in a row return to the starting
    // tool.
    prev = current;
    if (highl) {
        const Vector3 h = highl->position();
        highl->SetPosition(Vector3(b->transform()->position().x, h.y, h.z));
    }
    if (ToolButton* old = current.get()) {
        old->SetPressed(false);
        if (onToolUnselect) onToolUnselect(old->gameObject()->name);
    }
    current = b;
    b->SetPressed(true);
    if (onToolSelect) onToolSelect(b->gameObject()->name);
}

void ToolBar::GoPrevTool() {
    if (prev) SetTool(prev.get());
}

ToolButton* ToolBar::Named(const std::string& name) const {
    for (const auto& b : buttons)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

void ToolBar::OnPointerDown(engine::PointerEventData& data) {
    if (locked) return;
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    // An overlay canvas has no camera of its own, and the conversion takes null for it.
    engine::Camera* cam =
        canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera.get() : nullptr;
    Vector3 at;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, data.position, cam, at)) return;
    ToolButton* best = nullptr;
    float bound = 1e16f;
    for (const auto& b : buttons) {
        if (!b) continue;
        const Vector3 p = b->transform()->position();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        // Squared distances are enough to compare: a press at x 130 between buttons at 100 and 200
        // gives 900 against 4900. The strict test leaves a tie with the earlier child.
        if (d < bound) {
            bound = d;
            best = b.get();
        }
    }
    SetTool(best);
}

}  // namespace vandoria::K5_GME_PMC_Scripts
