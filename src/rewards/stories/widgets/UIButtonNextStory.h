#pragma once
// The confirm button of the multi and ordering question screens: blue and pulsing when it can
// be pressed, grey and letting touches through when not.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "ui/effects/AnimateScalePopUp.h"

namespace vandoria {

class UIButtonNextStory : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> arrow;
    engine::Color blue = engine::Color(0.196f, 0.796f, 0.957f, 1.0f);
    engine::Color grey = engine::Color(0.545f, 0.545f, 0.545f, 1.0f);
    engine::Ref<AnimateScalePopUp> anim;
    engine::Ref<engine::CanvasGroup> canvas;
    bool enabledTouch = false;

    // Called before the first update: the pulse stopped.
    void Start() override;

    void SetEnable();
    void SetDisable();
    // Only whether the button takes touches.
    void SetInteraction(bool a);
};

}  // namespace vandoria
