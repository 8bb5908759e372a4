/*
 * Slides a knob between two positions and tints the background to match the state. A toggle fixes
 * the target and a direction flag, and Update then moves the knob frame by frame until the target
 * is reached and the flags are cleared.
 */
#include "ui/topbar/UISwitch.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UISwitch);

// Without a knob, position and width both read 0, so a slide's target equals its position and the
// next Update ends it.
float UISwitch::KnobX() const { return circle ? circle->anchoredPosition().x : 0.0f; }

float UISwitch::KnobWidth() const { return circle ? circle->rect().width : 0.0f; }

void UISwitch::SetKnobX(float x) {
    if (!circle) return;
    engine::Vector2 p = circle->anchoredPosition();
    p.x = x;
    circle->SetAnchoredPosition(p);
}

void UISwitch::Update() {
    const float step = speed * engine::Time::deltaTime();
    if (goRight) {
        if (KnobX() < targetX) {
            SetKnobX(KnobX() + step);
        } else {
            goRight = false;
            moving = false;
        }
    } else if (goLeft) {
        if (targetX < KnobX()) {
            SetKnobX(KnobX() - step);
        } else {
            goLeft = false;
            moving = false;
        }
    }
}

void UISwitch::ToggleSwitch() {
    engine::Debug::Log("<switch> - ToggleSwitch()");
    // The direction flags are tested too, because SetRightSwitch and SetLeftSwitch can start a
    // slide without setting moving.
    if (moving || goLeft || goRight) return;
    moving = true;
    // The state flips as the slide starts, so a reader of actived sees the new value before the
    // knob arrives.
    if (actived) {
        SetLeftSwitch();
        actived = false;
    } else {
        SetRightSwitch();
        actived = true;
    }
}

void UISwitch::SetRightSwitch() {
    posX = KnobX();
    // A knob 20 wide travels 20 * 1.7 = 34 units, which takes about 0.38 s at speed 90.
    targetX = posX + KnobWidth() * moveForce;
    goRight = true;
    SetActivedColor();
}

void UISwitch::SetLeftSwitch() {
    posX = KnobX();
    targetX = posX - KnobWidth() * moveForce;
    goLeft = true;
    SetDisableColor();
}

void UISwitch::SetNowRightSwitch() {
    actived = true;
    // Measured from the stored posX and not from the knob, so repeated calls put it on the same
    // spot.
    targetX = posX + KnobWidth() * moveForce;
    SetActivedColor();
    SetKnobX(targetX);
}

void UISwitch::SetActivedColor() {
    if (bannerBackground) bannerBackground->color = green;
}

void UISwitch::SetDisableColor() {
    if (bannerBackground) bannerBackground->color = grey;
}

}  // namespace vandoria
