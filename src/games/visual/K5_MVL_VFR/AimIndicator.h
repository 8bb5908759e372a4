#pragma once
// The look of the aiming indicator in the middle of the view, read from its animator's
// integer "state": 0 a quiet ring, -1 a ring that fills over the dwell, 1 green (right),
// 2 orange with a small shake (wrong).
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class AimIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> ring;  // filled radially
    float dwell = 2.0f;
    engine::Color idle{1.0f, 1.0f, 1.0f, 0.7f};
    engine::Color aiming = engine::Color::FromBytes(255, 200, 46);
    engine::Color right = engine::Color::FromBytes(22, 204, 144);
    engine::Color wrong = engine::Color::FromBytes(255, 75, 0);

    // Every frame: the ring's colour, fill and place for the current state.
    void Update() override;

private:
    int last_ = 0;
    float since_ = 0.0f;
};

}  // namespace vandoria
