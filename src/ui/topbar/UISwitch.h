#pragma once
// The sliding on/off switch of the background music.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UISwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bannerBackground;  // tinted with the state colour
    engine::Color green = engine::Color(0.09f, 0.8f, 0.56f, 1.0f);
    engine::Color grey = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    engine::Ref<engine::RectTransform> circle;  // the knob
    float posX = 0.0f;
    float targetX = 0.0f;
    float speed = 90.0f;  // knob units per second
    bool goLeft = false, goRight = false;
    bool moving = false;
    bool actived = false;
    float moveForce = 1.7f;  // the knob travels this many widths

    // Called every frame: moves the knob towards targetX.
    void Update() override;

    // Starts the movement to the other state; ignored while the knob moves.
    void ToggleSwitch();
    void SetRightSwitch();
    void SetLeftSwitch();
    // On at once, without movement.
    void SetNowRightSwitch();
    void SetActivedColor();
    void SetDisableColor();

private:
    float KnobX() const;
    float KnobWidth() const;
    void SetKnobX(float x);
};

}  // namespace vandoria
