#pragma once
// The running companion of the notes runner: two lanes, changed by a quick horizontal swipe
// (phones and tablets) or the arrow and A / D keys (elsewhere), glided to; a note it meets
// plays, the last one wins, an obstacle loses.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "companion/CompanionBehavior.h"

namespace vandoria {

class RUN_Companion : public engine::Behaviour {
public:
    enum class SIDE { Left = 0, Right = 1 };

    SIDE side = SIDE::Left;
    engine::Vector3 newPos;
    engine::Ref<CompanionBehavior> companionBehavior;
    bool autoMoveFirstTime = true;
    float fingerStartTime = 0.0f;
    engine::Vector2 fingerStartPos;
    bool isSwipe = false;
    float minSwipeDist = 25.0f;
    float maxSwipeTime = 0.5f;

    // A finished touch from `from` to `to` over `seconds`: -1 a swipe to the left, +1 to
    // the right, 0 none (too short, too slow or mostly vertical).
    static int SwipeDirection(engine::Vector2 from, engine::Vector2 to, float seconds, float minDist, float maxTime);

    // At the origin, no rotation, unit scale.
    void Init();
    // Frame: the animation for the state; while playing, the input and the glide.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Puts the music headphones on, through the avatar's accessories.
    void SetCompanionHeadphonesDJ();
    // -1 left, +1 right: changes lane when not already there.
    void Move(int direction);

private:
    void ReadTouches();
    void ReadKeys();
};

}  // namespace vandoria
