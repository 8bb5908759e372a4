/*
 * Turns a drag of the knob into a direction vector. BeginDrag records where the knob was grabbed,
 * OnDrag moves it within the radius measured in Awake and updates joyVector, and EndDrag centres
 * it and clears the vector. Readers poll GetJoyVector or GetVector, which keep returning the last
 * drag's value until the knob moves or is released.
 */
#include "companion/joystick/JoyStick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransformUtility.h"

#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

ENGINE_COPYABLE(JoyStick);

void JoyStick::Awake() {
    instance = this;
    joyRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    parentRectTransform = transform()->parent() ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
    // The knob's edge stops at the base's edge: a base 200 wide and a knob 80 wide leave a radius
    // of 60.
    if (joyRectTransform && parentRectTransform)
        joyRadius = parentRectTransform->rect().width / 2.0f - joyRectTransform->rect().width / 2.0f;
}

void JoyStick::BindDragEvents() {
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    using T = engine::EventTrigger::EventTriggerType;
    // Every call adds another set of handlers, so bind once per joystick.
    trigger->Add(T::BeginDrag, [this](engine::PointerEventData&) { BeginDrag(); });
    trigger->Add(T::Drag, [this](engine::PointerEventData&) { OnDrag(); });
    trigger->Add(T::EndDrag, [this](engine::PointerEventData&) { EndDrag(); });
}

void JoyStick::OnDestroy() {
    // A joystick created later may own the slot by now.
    if (instance == this) instance = nullptr;
}

engine::Vector2 JoyStick::GetUserInput() const {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 m = engine::Input::mousePosition();
    return {m.x, m.y};
}

engine::Vector2 JoyStick::PointerInBase() const {
    const engine::Vector2 screen = GetUserInput();
    if (!parentRectTransform) return screen;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *parentRectTransform, screen, engine::RectTransformUtility::EventCameraFor(*parentRectTransform), local);
    return local;
}

void JoyStick::BeginDrag() {
    if (!joyRectTransform) return;
    const engine::Vector2 pointer = PointerInBase();
    // Remembering the grab offset keeps the knob from jumping its centre to the pointer.
    offsetX = joyRectTransform->localPosition.x - pointer.x;
    offsetY = joyRectTransform->localPosition.y - pointer.y;
}

void JoyStick::OnDrag() {
    if (!joyRectTransform) return;
    newLocation = PointerInBase() + engine::Vector2(offsetX, offsetY);
    const float length = newLocation.magnitude();
    // Pulls the knob back to the rim in the same direction: with radius 60, (90, 120) has length
    // 150 and becomes (36, 48).
    if (length > joyRadius) newLocation = newLocation * (joyRadius / length);
    joyRectTransform->localPosition = {newLocation.x, newLocation.y, joyRectTransform->localPosition.z};
    if (analogSensitivity)
        joyVector = joyRadius > 0 ? engine::Vector2(newLocation / joyRadius) : engine::Vector2();
    else
        joyVector = newLocation.magnitude() > DEAD_LENGTH ? newLocation.normalized() : engine::Vector2();
}

// Also run by OnDisable, so a stick hidden in mid-drag does not go on giving a direction.
void JoyStick::EndDrag() {
    if (joyRectTransform) joyRectTransform->localPosition = {0, 0, joyRectTransform->localPosition.z};
    joyVector = {};
    newLocation = {};
}

engine::Vector3 JoyStick::GetVector() const {
    if (!forwardJoystick) return {-joyVector.x, 0, -joyVector.y};
    // The vector is at most 1 long, so the result is 0 or 1: 0.4 gives 0 and 0.7 gives 1. Sideways
    // and downward pushes give no movement.
    const float a = joyVector.y < 0.5f ? 0.0f : static_cast<float>(std::nearbyint(joyVector.y));
    CompanionWorldCore* core = CompanionWorldCore::instance;
    const engine::Vector3 forward = core ? core->transform()->forward() : engine::Vector3::forward();
    return forward * a;
}

}  // namespace vandoria
