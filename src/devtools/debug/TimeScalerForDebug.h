#pragma once
// A button that steps the game's speed: 1x to 10x, then 1x again; its label shows the speed.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vandoria {

class TimeScalerForDebug : public engine::Behaviour {
public:
    static constexpr int MAX_SPEED = 10;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_textInfo;
    int currentTime = 1;

    // Called when it wakes: a press of m_button changes the speed.
    void Awake() override;
    // Called before the first update: the speed is the engine's time scale, rounded.
    void Start() override;
    // One step faster, back to 1 after 10; the engine's time scale follows.
    void ChangeSpeed();
    // The label: the speed and "x Speed.".
    void Refresh();

    // The button with its label and the scaler, at the top right of `canvas`.
    static TimeScalerForDebug* Create(engine::Transform* canvas);
};

}  // namespace vandoria
