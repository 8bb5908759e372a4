/*
 * Eases a button between its resting and raised local heights, following the pressed flag.
 */
#include "games/visual/K5_GME_PMC/ToolButton.h"

#include "engine/core/Debug.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(ToolButton);

void ToolButton::SetPressed(bool p) {
    engine::Debug::Log(" - press!");
    pressed = p;
}

void ToolButton::Start() { startY = transform()->localPosition.y; }

void ToolButton::Update() {
    engine::Vector3 p = transform()->localPosition;
    const float goal = startY + (pressed ? yOffset : 0.0f);
    // A 0.02 s frame closes 4% of the remaining gap; from 0.5 s on the clamp lands it exactly on
    // the goal, without overshoot.
    p.y += (goal - p.y) * engine::Mathf::Clamp01(2.0f * engine::Time::deltaTime());
    transform()->localPosition = p;
}

}  // namespace vandoria::K5_GME_PMC_Scripts
