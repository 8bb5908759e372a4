#pragma once
// The over-and-under scene's highlight: while its animator plays "play" the toys' outline
// colour rises and falls once; otherwise the outline is clear.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PK3_LLK_DRP;

class OutlineGlow : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<PK3_LLK_DRP> game;
    float peakAlpha = 0.6f;

    void Update() override;
};

}  // namespace vandoria
