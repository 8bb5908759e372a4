#pragma once
// The rider of the spiral runner, on the grandchild of "companion_in_board": its root turns
// about the spiral's axis, its parent glides between three lanes, and the rider itself falls
// onto the road, jumps, dodges obstacles by itself and meets letters, pieces and the goal.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

#include "companion/CompanionBehavior.h"

namespace vandoria {

class SPI_Companion : public engine::Behaviour {
public:
    static constexpr float LANE = 0.7f;
    static constexpr float CAMERA_PER_LANE = 0.6f;

    engine::Ref<CompanionBehavior> companionBehavior;
    bool isGrounded = false;
    int layermask = 0;
    int layermaskObstacles = 0;
    engine::Ref<engine::Animator> animatorBoard;
    float gravityTime = 0.0145f;
    float distanceToGround = 0.35f;
    float jumpGravity = 9.0f;
    float jump = 1.0f;
    bool isJumping = false;
    bool firstFall = true;
    float dieTime = 0.0f;
    engine::Ref<engine::ParticleSystem> particleFriction;
    engine::Vector3 railPosition;
    bool isAutoMoving = false;
    int controlPosition = 0;

    // Start pose, lanes and fall reset.
    void Initialize();
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Falls for good after a loss.
    void Fall();
    // -1 towards the outer lane, +1 towards the inner one; a side already taken is refused.
    void Move(int dir);
    void Jump();
    void StartAnimation();

private:
    void MoveStep();
    void Shake();
};

}  // namespace vandoria
