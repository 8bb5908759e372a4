#pragma once
// One card of the word's bar: grows in after a short random delay on a scale spring, shows
// its outline until filled, and can be sent falling away.
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vandoria {

class SpaceLetterCard : public engine::Behaviour {
public:
    engine::SpritePtr outline_image, filled_image;
    engine::Ref<engine::Image> image;  // its own image, taken when it starts when unset
    float scaler = 1.0f;
    float P = 0.0f, sv = 0.0f;
    float Sk = 0.1f;
    float Sd = 0.3f;
    float Tr = 0.5f;
    float wsize = 0.0f;
    float to_fall = 0.0f;
    bool falling = false;
    float v = 0.0f;
    float G = 219.8f;

    // Called before the first step: scale 0, a grow-in delay in [0, Tr], the outline shown.
    void Start() override;
    // Each physics step: the delay, then the scale spring and the fall.
    void FixedUpdate() override;
    // Every frame: the countdown to the fall.
    void Update() override;
    // The filled face.
    void fill();
};

}  // namespace vandoria
