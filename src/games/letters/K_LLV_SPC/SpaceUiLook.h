#pragma once
// What the space game's animators show on the canvas: each frame the image takes the
// colour (and the object the scale) listed for the animator's current state.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class SpaceUiLook : public engine::Behaviour {
public:
    struct Look {
        std::string state;
        engine::Color color;
        float scale = 1.0f;
    };
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;
    std::vector<Look> looks;
    float follow = 12.0f;  // how fast colour and scale move to the state's, per second

    // After the animators advanced: colour and scale toward the current state's.
    void LateUpdate() override;
};

}  // namespace vandoria
