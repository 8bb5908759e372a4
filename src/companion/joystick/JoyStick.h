#pragma once
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// An on-screen thumbstick: the knob (this object) moves inside its round base (the parent)
// and gives a direction. Positions are in the base's local space.
class JoyStick : public engine::Behaviour {
public:
    static constexpr float DEAD_LENGTH = 0.00001f;
    struct State {
        JoyStick* instance = nullptr;  // the joystick created last
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline JoyStick*& instance = state().instance;

    bool analogSensitivity = false;  // scene: the vector grows with the knob's distance
    bool forwardJoystick = false;    // scene: GetVector moves along the companion's facing
    float offsetX = 0.0f, offsetY = 0.0f;
    engine::Ref<engine::RectTransform> joyRectTransform;
    engine::Ref<engine::RectTransform> parentRectTransform;
    float joyRadius = 0.0f;
    engine::Vector2 newLocation;
    engine::Vector2 joyVector;

    static JoyStick* GetInstance() { return instance; }

    void Awake() override;
    void OnDisable() override { EndDrag(); }
    void OnDestroy() override;
    // Binds BeginDrag, OnDrag and EndDrag to the knob's drag events (an EventTrigger).
    void BindDragEvents();

    void BeginDrag();
    void OnDrag();
    void EndDrag();
    // The pointer (mouse or first touch) in screen pixels.
    engine::Vector2 GetUserInput() const;
    engine::Vector3 GetJoyVector() const { return {joyVector.x, joyVector.y, 0}; }
    // On the ground plane, both axes reversed; in forward mode a whole step along the
    // companion's facing once the stick is pushed up past half way.
    engine::Vector3 GetVector() const;

private:
    // The pointer in the base's local space.
    engine::Vector2 PointerInBase() const;
};

}  // namespace vandoria
