#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace vandoria {

// A UI element that follows a 3D object on screen, from its first frame, and shows 0.4 s
// after it starts.
class CanvasSticker : public engine::Behaviour {
public:
    static constexpr float SHOW_DELAY = 0.4f;

    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset;                        // from the target, in the world
    engine::Ref<engine::CanvasGroup> canvasGroup;  // faded in; the object's own when unset
    engine::Ref<engine::Canvas> canvas;            // the nearest canvas above, taken at start

    // Called before the first update: hidden, and the show after the delay.
    void Start() override;
    // Called every frame: placed over the target.
    void Update() override;
    engine::Routine Show();
};

}  // namespace vandoria
