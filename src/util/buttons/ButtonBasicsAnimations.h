#pragma once
// The shared animation set of a button: it scales up when shown, beats like a heart while
// idle, holds still while pressed and scales down before it is removed. The motion is in the
// built-in controller "Animators/ButtonBasics"; this component only drives its parameters.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class ButtonBasicsAnimations : public engine::Behaviour {
public:
    // How the button is shown and removed.
    enum class DisplayingAnimations { BY_SCALE = 0, BY_OPACITY = 1, NONE = 2 };
    // What it does while idle.
    enum class IdleAnimations { HEARTBEAT = 0, NONE = 1 };

    static constexpr const char* CONTROLLER = "Animators/ButtonBasics";
    // The values of the animator's integer "idle".
    static constexpr int IDLE_STATIC = 0;
    static constexpr int IDLE_HEARTBEAT = 1;
    // Seconds from DestroyAnimated to the object's removal.
    static constexpr float DESTROY_DELAY = 1.0f;

    engine::Ref<engine::Animator> animtr;
    DisplayingAnimations showUpAnimation = DisplayingAnimations::BY_SCALE;
    IdleAnimations idleAnimation = IdleAnimations::HEARTBEAT;

    // Called when the component is made (set the two modes before, or add it to an inactive
    // object): gets or adds the animator, sets the controller and starts the modes' animations.
    void Awake() override;

    // "idle" = IDLE_HEARTBEAT; a game calls it when a held button is released.
    void SetIdleHeartbeat();
    // "idle" = IDLE_STATIC, while the button is held down.
    void SetIdleStatic();
    // Scales down (BY_SCALE) and destroys the object one second later, in every mode.
    void DestroyAnimated();
};

}  // namespace vandoria
