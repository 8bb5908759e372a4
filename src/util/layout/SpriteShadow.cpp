/*
 * Turns on shadow receiving for a sprite and copies its tint into its material.
 */
#include "util/layout/SpriteShadow.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SpriteShadow);

void SpriteShadow::SetColor() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    sr->receiveShadows = true;
    // The tint is copied once, so a later colour change needs another call.
    if (engine::MaterialPtr m = sr->material()) m->SetColor("_Color", sr->color);
}

}  // namespace vandoria
