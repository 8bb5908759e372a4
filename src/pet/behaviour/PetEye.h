#pragma once
// The pet's eyelids: they blink every 2 to 5 seconds unless closed for sleep.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PetEye : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> eyeLids;
    engine::Ref<engine::Animator> m_animator;
    float timeToBlink = 0.0f;

    // Called when created: the eye animator.
    void Awake() override;
    // Called every frame: the next blink when due.
    void Update() override;
    // The first blink 2 seconds later; the eyelids take the colour.
    void Init(engine::Color colour);
    void CloseEyes();
    void OpenEyes();
};

}  // namespace vandoria
