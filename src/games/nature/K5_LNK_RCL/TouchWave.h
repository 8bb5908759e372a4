#pragma once
// The ring that marks a touch: it grows and fades out over its life, then goes.
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TouchWave : public engine::Behaviour {
public:
    float svel = 1.0f;
    float life_time = 3.0f;
    float slit = 0.0f;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::Renderer> rend;

    // Called before the first frame: zero scale, the life started.
    void Start() override;
    void Update() override;
};

}  // namespace vandoria
