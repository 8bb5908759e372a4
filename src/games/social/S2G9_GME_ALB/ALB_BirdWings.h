#pragma once
// A bird's wing beat from its animator's state: a slow flap flying, a quicker, shallower one
// flying by while the leader is held, and a flutter while "damage" plays.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class ALB_BirdWings : public engine::Behaviour {
public:
    static constexpr const char* CONTROLLER = "AssetBundle/S2G9_GME_ALB/animators/albatross";

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> wingLeft, wingRight;
    float phase = 0.0f;  // radians of the beat

    // Called before the first frame: its animator and the wings "wing_left", "wing_right".
    void Start() override;
    // Every frame: the wings turned about the body's length by the beat of the state.
    void Update() override;
    // The beat's speed (radians a second) and reach (degrees) in the animator's state.
    void Beat(float& speed, float& reach) const;

private:
    engine::Quaternion restLeft_, restRight_;
};

}  // namespace vandoria
