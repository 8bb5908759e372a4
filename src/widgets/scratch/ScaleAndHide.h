#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace vandoria {

// Grows a display by `maxScale` and fades every UI graphic under it over `duration`,
// then deactivates it and calls `onEnd`.
class ScaleAndHide : public engine::Behaviour {
public:
    float maxScale = 0.5f;
    float duration = 0.5f;
    std::function<void()> onEnd;
    float hidding = 0.0f;
    engine::Vector3 initScale;
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<engine::Graphic>> elms;
    bool started = false;

    // Before the first frame: keeps the scale and the graphics' colours (once).
    void Start() override;
    void Update() override;
    // Starts the hiding from the present colours at the next frame; with `duration` 0 it
    // ends there.
    void Play();
    // Back to the kept scale and colours, active.
    void ReShow();

private:
    void KeepColors();
    bool playing_ = false;
    long long playFrame_ = -1;
};

}  // namespace vandoria
