#pragma once
// The pet of the runner: three lanes, a jump with a short hang at the top, swipes on phones
// and arrow keys elsewhere, the following camera and the recycling of the piece behind.
#include "engine/anim/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Challenge_KIN_VIS_Runner_Pets_1;

class KIN_VIS_Runner_Player : public engine::Behaviour {
public:
    static constexpr float GROUND = 0.1f;
    engine::Ref<Challenge_KIN_VIS_Runner_Pets_1> mainScript;
    engine::Ref<engine::Animator> animator;
    int xPositionIndex = 1;
    float yPositionMax = 0.8f;
    float maxDistanceDelta = 0.0f;
    float xActualPos = 0.0f;
    float yActualPos = GROUND;
    bool grounded = true;
    float momentumTime = 0.0f;
    float fingerStartTime = 0.0f;
    engine::Vector2 fingerStartPos;
    bool isSwipe = false;
    float minSwipeDist = 25.0f;
    float maxSwipeTime = 0.5f;

    // What a finished swipe does: 0 nothing, 1 right, -1 left, 2 jump (a tie is vertical).
    static int SwipeAction(engine::Vector2 from, engine::Vector2 to, float seconds, float minDist, float maxTime);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void GoLeft();
    void GoRight();
    void Jump();

private:
    void ReadTouches();
    void ReadKeys();
};

}  // namespace vandoria
