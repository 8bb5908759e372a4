#pragma once
// One albatross of the flock: the leader follows the child's finger in the flock's plane, the
// others trail the bird before them while the leader is held and fly back to their formation
// place when it is released; a bird that flies into a face cloud scores it.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vandoria {

class ALB_Face;

class ALB_bird : public engine::Behaviour {
public:
    bool isLeader = false;
    bool isReady = false;
    bool isTouching = false;
    engine::Vector3 initialPosition;
    engine::Ref<engine::Transform> birdToFollow;
    engine::Vector3 firstTouchPos;
    engine::Ref<engine::Animator> anim;
    float notLeaderTouchDelay = 0.0f;
    engine::Ref<ALB_Face> faceShock;

    // Called when created: its animator.
    void Awake() override;
    // Flies in to `position` raised by `index`, following bird index - 1 when index > 0.
    void Init(engine::Vector3 position, int index);
    void Ready() { isReady = true; }
    // Every frame once ready and the game is playing: the leader or a follower's step.
    void Update() override;
    void OnMouseDown() override { isTouching = true; }
    void OnMouseUp() override { isTouching = false; }
    // A face cloud met: scored, good or bad, by its name.
    void OnTriggerEnter(engine::Collider& other) override;
    void Damage();
    void Score();
    void DamageEffect();

private:
    // Where the pointer holding the leader is, in the flock's plane; false when none.
    bool PointerPoint(engine::Vector3& out) const;
};

}  // namespace vandoria
