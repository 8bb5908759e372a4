#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

// An object that turns see-through while something is near it: its material fades to
// `MIN_ALPHA` in `Fade` mode and climbs back, returning to `Opaque` at full alpha.
class TransparentValueMaterials : public engine::Behaviour {
public:
    static constexpr float MIN_ALPHA = 0.3725f;

    ~TransparentValueMaterials() override;

    engine::Ref<engine::Renderer> rdr;  // its own renderer when not set
    bool transparent = false;
    float duration = 0.4f;
    float transparenceAlpha = 0.0f;
    engine::Color materialColor;

    // Something came near: the material switches to `Fade` and starts fading.
    void SetTransparentMaterial();
    // Nothing near any more: the alpha climbs back.
    void SetNormalMaterial();

    // Called before the first Update: takes the renderer and its material's colour.
    void Start() override;
    // Called each frame: fades down at dt / (2 x duration) or up at dt / duration.
    void Update() override;
};

}  // namespace vandoria
