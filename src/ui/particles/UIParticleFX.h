#pragma once
// One particle of a ParticleSystemUI ring: flies along its own x axis while `moving`.
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIParticleFX : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rect;
    bool moving = false;
    float moveSpeed = 0.0f;
    engine::Ref<engine::Image> m_image;
    engine::Color32 defaultColor;  // the particle's colour, one byte a channel

    // Called when the component exists: its rectangle and image.
    void Awake() override;
    // Each frame while moving: frame time x moveSpeed along its own x axis.
    void Update() override;
    // Back to its colour at the centre.
    void Reset();
    void Move(float speed);
};

}  // namespace vandoria
