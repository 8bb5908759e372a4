#pragma once
// The painting tool bar: one ToolButton per child not named with a leading "_", the
// highlight "_highlight" under the chosen one; a press picks the nearest button, unless the
// bar is locked.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include "games/visual/K5_GME_PMC/ToolButton.h"

namespace vandoria::K5_GME_PMC_Scripts {

class ToolBar : public engine::Behaviour {
public:
    using Action = std::function<void(const std::string&)>;

    std::vector<engine::Ref<ToolButton>> buttons;
    float yOffset = 12.0f;
    engine::Ref<ToolButton> current, prev;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Transform> highl;
    bool locked = false;
    Action onToolSelect, onToolUnselect;
    bool started = false;

    // Once: the highlight, the canvas, the buttons in child order, the first one chosen.
    void Init();
    // Before the first frame: Init.
    void Start() override { Init(); }
    // Nothing when `b` is the current one; else the highlight moves under it, the old one is
    // released (its name to onToolUnselect) and `b` pressed (its name to onToolSelect).
    void SetTool(ToolButton* b);
    void GoPrevTool();
    // A press on the bar: the button nearest the press point in the bar's plane.
    void OnPointerDown(engine::PointerEventData& data) override;
    ToolButton* Named(const std::string& name) const;
};

}  // namespace vandoria::K5_GME_PMC_Scripts
