#pragma once
// The hops of a little citizen: idle hops with a pause between them, or quick hops while it
// walks. Each hop rises from the base place and scale and comes back down.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class UILittleCharacterAnimations : public engine::Behaviour {
public:
    engine::Transform* t = nullptr;
    engine::Vector3 basePosition, baseScale, jumpPosition, jumpScale;
    float minDelayToJump = 0.5f, maxDelayToJump = 2.0f;
    float jumpingDistance = 12.0f;
    float scaleMultiplier = 1.08f;
    engine::Coroutine jumpAnimation;
    bool moving = false;  // walking hops running

    // Called before the first frame: the base pose, the hop pose and the idle hops.
    void Start() override;

    // Switches to the walking hops.
    void AnimateMove();
    // Switches to the idle hops.
    void AnimateSporadicJump();

    engine::Routine AnimateJumping();
    engine::Routine AnimateMovingJump();

private:
    engine::Routine Hop(float up, float down);
    bool started_ = false;
    bool wantMove_ = false;  // asked before the first frame
};

}  // namespace vandoria
