/*
 * Fades a material by moving one alpha value each frame, down or up depending on the transparent
 * flag. Entering transparency switches the blend mode at once, while the way back to Opaque waits
 * in Update until the alpha is full.
 */
#include "util/effects/TransparentValueMaterials.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/effects/StandardShaderUtils.h"

namespace vandoria {

ENGINE_COPYABLE(TransparentValueMaterials);

TransparentValueMaterials::~TransparentValueMaterials() = default;

void TransparentValueMaterials::Start() {
    if (!rdr) rdr = GetComponent<engine::Renderer>();
    if (rdr && rdr->material()) materialColor = rdr->material()->color();
}

void TransparentValueMaterials::SetTransparentMaterial() {
    transparent = true;
    // May be called before Start has run, so the renderer is looked up here too.
    if (!rdr) rdr = GetComponent<engine::Renderer>();
    if (rdr && rdr->material())
        StandardShaderUtils::ChangeRenderMode(*rdr->material(), StandardShaderUtils::BlendMode::Fade);
}

void TransparentValueMaterials::SetNormalMaterial() { transparent = false; }

void TransparentValueMaterials::Update() {
    const engine::MaterialPtr m = rdr ? rdr->material() : nullptr;
    if (!m) return;
    const float dt = engine::Time::deltaTime();
    if (transparent) {
        // With duration 0.4, going from 1 to 0.3725 takes 0.6275 x 0.8 = about 0.5 s; the way back
        // takes half that.
        transparenceAlpha -= dt / (2.0f * duration);
    } else {
        transparenceAlpha += dt / duration;
        // Tested before the clamp. Going opaque any earlier would end the blending and make the
        // object jump to solid.
        if (transparenceAlpha >= 1.0f)
            StandardShaderUtils::ChangeRenderMode(*m, StandardShaderUtils::BlendMode::Opaque);
    }
    transparenceAlpha = std::clamp(transparenceAlpha, MIN_ALPHA, 1.0f);
    // Built from the colour stored in Start, so a colour set on the material elsewhere is
    // overwritten in the next frame.
    engine::Color c = materialColor;
    c.a = transparenceAlpha;
    m->SetColor(c);
}

}  // namespace vandoria
