#pragma once
// The arrow at the screen's edge toward the next letter when it is out of view.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class SpaceGuide : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;  // the arrow's animator

    // The animator's boolean "show" set or cleared.
    void show();
    void hide();
    bool shown() const { return anim && anim->GetBool("show"); }
};

}  // namespace vandoria
