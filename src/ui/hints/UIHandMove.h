#pragma once
// The animated hint hand: slides onto the screen and taps a target, peels something off it,
// or drags from one place to another again and again, until the game hides it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIHandMove : public engine::Behaviour {
public:
    enum class DISPLAY_INITIAL { BOTTOM_RIGHT = 0, BOTTOM_LEFT = 1, BOTTOM_MIDLE = 2 };
    enum class MODE_INTERACTION { PEELING = 0, TOUCH = 1, DRAG = 2 };

    // Seconds between movement ticks; seconds of the hide fade; pause before a drag repeats.
    static constexpr float TICK_SECONDS = 0.02f;
    static constexpr float HIDE_SECONDS = 0.5f;
    static constexpr float DRAG_PAUSE_SECONDS = 0.5f;
    // A built-in controller with the tap and peel gestures, for hands built in code.
    static inline const std::string HAND_CONTROLLER = "UI/HandHintController";

    DISPLAY_INITIAL enterFrom = DISPLAY_INITIAL::BOTTOM_RIGHT;
    MODE_INTERACTION interaction = MODE_INTERACTION::TOUCH;
    engine::Ref<engine::RectTransform> finalTargetHand;
    engine::Ref<engine::RectTransform> firstTargetHand;
    engine::Ref<engine::RectTransform> targetInUI;  // replaces finalTargetHand when set
    bool startHidden = false;
    engine::Ref<engine::RectTransform> handToMove;
    engine::Ref<engine::Animator> handAnimator;  // bool parameters "touch" and "peeling"
    engine::Ref<engine::Image> handImage;
    engine::SpritePtr handNormalImage, handTouchImage;
    float width = 0.0f, height = 0.0f;
    float sizeHand = 0.0f;
    engine::Vector3 lastPosition, currentPosition;
    float currentSpeed = 0.0f;
    float speedNormal = 900.0f;
    float speedDrag = 800.0f;
    float step = 0.0f;
    bool movingHand = false;
    bool movingHandFirstTarget = false;
    bool notMore = false;
    bool readyCallHideHand = false;
    bool showOnlyFirstTime = false;
    bool showed = false;

    // Called before the first update: takes the area size, sizes the hand and puts it at rest.
    void Start() override;
    // Called when enabled / disabled: starts / stops the movement routine.
    void OnEnable() override;
    void OnDisable() override;

    // Routines: after `t` seconds, move to the target (tap, peel) / to the drag start.
    engine::Routine ShowHandHint(int t);
    engine::Routine ShowHandHintDrag(float t);
    void MoveHandToTarget();
    void MoveHandToFirstTarget();
    // Stops the hand where it is, fades it out and puts it back at rest; a second call
    // before the next start does nothing.
    void HideHand();
    engine::Routine HideHindInTime(float s);
    void EnableAgainHint() { showed = false; }
    void ResetHand();
    void RunAnimPeeling(bool run);
    void RunAnimTouch(bool run);
    void ResizeHand();
    void SetInitialPosition();
    // True when the hand did not move since the previous tick; else records its position.
    bool SamePosition();

private:
    engine::Routine Movement();
    engine::Routine DragRepeat();
    engine::Routine Hiding();
    void BeginMove(bool toFirstTarget);
    void MoveToward(const engine::RectTransform* target, float speed);
    void SetPicture(const engine::SpritePtr& sprite);
    void SetAlpha(float a);
    void SetHandActive(bool active);
    engine::RectTransform* FinalTarget() const;

    engine::Coroutine movement_, drag_, hiding_;
};

}  // namespace vandoria
