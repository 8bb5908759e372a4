#pragma once
// A wheelchair that can drive forward by a fixed distance per frame, turns its wheels by the
// distance moved, and tells its animator whether it moves ("moving") or goes backwards
// ("worried").
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

struct Wheel {
    engine::Ref<engine::GameObject> o;
    engine::Vector3 axis{1, 0, 0};
    float rad = 0.0f;
};

class Wheelchair : public engine::Behaviour {
public:
    std::vector<Wheel> wheels;
    engine::Ref<engine::Animator> a;
    bool move = false;
    float mov_vel = 1.0f;
    float mov = 0.0f;
    engine::Vector3 last_p;

    // Called before the first frame: its animator.
    void Start() override;
    // Every frame: the drive, the wheels, the animator's flags.
    void Update() override;
};

}  // namespace vandoria
