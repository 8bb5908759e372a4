#pragma once
// The swing: the companion 2 units below the swing's pivot is seated at once and the swing
// plays its animation; when it ends the companion steps off forward.
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileParkSwing : public engine::Behaviour {
public:
    engine::Vector3 collisionNode;
    float collisionRadius = 0.3f;
    bool isEntering = false;
    bool isBalancing = false;  // swinging
    engine::Ref<engine::Animation> anim;

    // Called before the first frame: the 0.1 s tick.
    void Start() override;
    void UpdateSwing();
    void Interaction();
    void Done();
    void Complete();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
