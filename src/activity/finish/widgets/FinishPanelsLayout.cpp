#include "activity/finish/widgets/FinishPanelsLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(FinishPanelsLayout);

namespace {

constexpr float MARGIN = 12.0f;       // canvas units between the panels and the edges
constexpr float STATS_GROWTH = 1.5f;  // the most a portrait screen's stats panel grows

engine::RectTransform* RectOf(const engine::Ref<engine::Animator>& panel) {
    return panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
}

// The rectangle anchored at `anchor` of its parent, held by its pivot `pivot` at `at`, scaled
// by `scale` (up to `most`).
void Place(engine::RectTransform* rt, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at, float scale,
           float most = 1.0f) {
    if (!rt) return;
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(at);
    const float s = std::clamp(scale, 0.05f, most);
    rt->localScale = engine::Vector3(s, s, 1.0f);
}

// The scale at which a panel of `size` fits a box of `room` (up to `most`).
float Fit(engine::Vector2 size, engine::Vector2 room, float most = 1.0f) {
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return std::min({most, room.x / size.x, room.y / size.y});
}

}  // namespace

void FinishPanelsLayout::LateUpdate() {
    const engine::Ref<engine::Animator>* panels[] = {&progress, &language, &passport};
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<engine::Animator>& panel = *panels[i];
        if (!panel || !panel->gameObject()->activeSelf()) continue;
        const bool minimized = panel->GetCurrentAnimatorStateInfo(0).IsName("Minimized");
        if (minimized && !minimized_[i]) panel->gameObject()->SetActive(false);
        minimized_[i] = minimized;
    }
    if (!canvasRect) return;
    const engine::Vector2 size = canvasRect->rect().size();
    if (size.x <= 0.0f || size.y <= 0.0f || size == arrangedFor_) return;
    Arrange(size);
}

void FinishPanelsLayout::Arrange(engine::Vector2 size) {
    arrangedFor_ = size;
    const float w = size.x, h = size.y;
    const engine::Vector2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), centre(0.5f, 0.5f);

    float headerBottom = MARGIN;  // from the top
    if (header) {
        const float s = Fit(header->sizeDelta(), {w - 2 * MARGIN, h * 0.3f});
        Place(header.get(), top, top, {0.0f, -MARGIN}, s);
        headerBottom = MARGIN + header->sizeDelta().y * s;
    }
    const bool landscape = w > h;
    float statsTop = MARGIN;  // from the bottom
    if (engine::RectTransform* rt = RectOf(stats)) {
        // Side by side below the coins, or (portrait) one above the other in a narrower panel.
        rt->SetSizeDelta(landscape ? engine::Vector2(400, 200) : engine::Vector2(240, 200));
        if (continueButton)
            continueButton->SetAnchoredPosition(landscape ? engine::Vector2(-100, 40) : engine::Vector2(0, 108));
        if (exitButton) exitButton->SetAnchoredPosition(landscape ? engine::Vector2(100, 40) : engine::Vector2(0, 40));
        const float most = landscape ? 1.0f : STATS_GROWTH;
        const float s = Fit(rt->sizeDelta(), {w - 2 * MARGIN, h * 0.3f}, most);
        Place(rt, bottom, bottom, {0.0f, MARGIN}, s, most);
        statsTop = MARGIN + rt->sizeDelta().y * s;
    }

    // The band between them, in units from the canvas's middle.
    const float bandTop = h / 2 - headerBottom - MARGIN, bandBottom = -h / 2 + statsTop + MARGIN;
    const float bandHeight = std::max(bandTop - bandBottom, 1.0f), bandMiddle = (bandTop + bandBottom) / 2;
    // The progress in the first box, the language and passport panels (shown with it) in the other.
    engine::Vector2 first, second, room;
    if (landscape) {
        room = {w / 2 - 2 * MARGIN, bandHeight};
        first = {-w / 4, bandMiddle};
        second = {w / 4, bandMiddle};
    } else {
        room = {w - 2 * MARGIN, bandHeight / 2 - MARGIN};
        first = {0.0f, bandMiddle + bandHeight / 4};
        second = {0.0f, bandMiddle - bandHeight / 4};
    }
    if (engine::RectTransform* rt = RectOf(progress)) Place(rt, centre, centre, first, Fit(rt->sizeDelta(), room));
    for (const auto* panel : {&language, &passport})
        if (engine::RectTransform* rt = RectOf(*panel)) Place(rt, centre, centre, second, Fit(rt->sizeDelta(), room));
}

}  // namespace vandoria
