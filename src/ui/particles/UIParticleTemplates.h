#pragma once
// The template of a UIStarParticlesGenerator's star (builder "ui/star_particle", described by
// "Prefabs/UI/StarParticle"): "Image Container" holding the white star "Image", and a
// "Trail" below it whose lower edge follows the star.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

struct UIParticleTemplates {
    static constexpr const char* STAR_BUILDER = "ui/star_particle";
    static constexpr const char* STAR_TEMPLATE = "Prefabs/UI/StarParticle";
    static constexpr const char* STAR_SPRITE = "Images/star_particle";

    // Registers the star's builder (once per player).
    static void Register();
    // An inactive star model under `parent`, from the template.
    static engine::GameObject* StarModel(engine::Transform* parent);
};

}  // namespace vandoria
