#pragma once
// The ring under a house: grown and green while the house is in the centre.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

class UIMenuHousesCircle : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> circleCenter;
    engine::Ref<AnimateScaleUpDown> animCircleWhite, animCircleWhiteTrans;
    std::shared_ptr<engine::Material> greenState, transparentState;
    bool shown = false;

    void DisplayCircles();
    void HideCircles();
    void SetGreenState();
    void SetTransparentState();
};

}  // namespace vandoria
