/*
 * Scales the exit button once, at start, by a step chosen from the canvas width, and leaves it
 * alone when there is no DataManager.
 */
#include "ui/buttons/UIButtonExitActivity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonExitActivity);

float UIButtonExitActivity::ScaleFor(float width) {
    // Truncation stretches each step a little: 145.9 becomes 145 and still gives 0.7.
    const int w = static_cast<int>(width);
    if (w <= 145) return 0.7f;
    if (w <= 200) return 0.8f;
    return 1.0f;
}

void UIButtonExitActivity::Start() {
    if (!DataManager::instance) return;
    const float s = ScaleFor(DataManager::instance->width);
    transform()->localScale = engine::Vector3(s, s, s);
}

}  // namespace vandoria
