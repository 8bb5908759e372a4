#pragma once
// Widens (or heightens) a sprite by the screen's shape once, when it starts: the drawn size
// is multiplied by √(aspect / aspectRatioModifier), the modifier a reference width-to-height
// ratio (a 16:9 phone held upright).
#include "engine/scene/Component.h"

namespace vandoria {

class SpriteRendererByAspectRatio : public engine::Behaviour {
public:
    float aspectRatioModifier = 0.5622189f;
    bool x = false;
    bool y = false;

    // Called before the first update; the main camera and the sprite renderer exist.
    void Start() override;
    // √(aspect / aspectRatioModifier), 1 when either is not positive.
    float Factor(float aspect) const;
};

}  // namespace vandoria
