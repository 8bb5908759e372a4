#pragma once
// A ring burst on a canvas: `amount` copies of the first child fly outward in evenly
// spread directions and fade to transparent. Speed, size and fade time follow the width of
// the canvas (2 W a second, W / 10 wide, W / 100 seconds).
//
//   auto* burst = group->AddComponent<ParticleSystemUI>();  // its first child is the model
//   burst->colors = {yellow, pink};
//   burst->startOnAwake = true;
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include "ui/particles/UIParticleFX.h"

namespace vandoria {

class ParticleSystemUI : public engine::Behaviour {
public:
    engine::SpritePtr particleSprite;
    bool startOnAwake = false;
    bool destroyOnComplete = true;
    int amount = 20;
    std::vector<engine::Color> colors;
    engine::Ref<engine::Transform> m_particle;
    int colorIndex = 0;
    std::vector<engine::Ref<UIParticleFX>> particles;
    float speed = 0.0f, size = 0.0f, lifeTime = 0.0f;

    // Called before the first frame: builds the ring from the model, then plays with
    // startOnAwake.
    void Start() override;
    // Every particle back to the centre, flying and fading; with destroyOnComplete the
    // group goes lifeTime + 0.5 s later.
    void Play();
};

}  // namespace vandoria
