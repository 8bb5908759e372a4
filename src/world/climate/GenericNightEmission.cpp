/*
 * Prepares the active renderers under an object for the night: each gets a NightEmission whose
 * renderer type and glow colours are filled in here, and a material's main texture may be reused
 * as its emission map. All of this happens once, in Start; the switching between day and night is
 * then done by the added components on their own. NightEmission pairs colours with materials by
 * index, so the colour list has one entry per material slot, empty slots included.
 */
#include "world/climate/GenericNightEmission.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/climate/NightEmission.h"

namespace vandoria {

ENGINE_COPYABLE(GenericNightEmission);

// The whole name must match, case included.
bool GenericNightEmission::Accepted(const std::string& shader) {
    return std::find(SHADERS_ACCEPTED.begin(), SHADERS_ACCEPTED.end(), shader) != SHADERS_ACCEPTED.end();
}

void GenericNightEmission::Start() {
    meshRenderers.clear();
    skinnedMeshRenderers.clear();
    for (auto* r : GetComponentsInChildren<engine::MeshRenderer>())
        if (r->enabled && r->gameObject()->activeInHierarchy()) meshRenderers.emplace_back(r);
    for (auto* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        if (r->enabled && r->gameObject()->activeInHierarchy()) skinnedMeshRenderers.emplace_back(r);
    // Plain renderers: the glow only for the accepted shaders, the emission map for any.
    for (const auto& r : meshRenderers) {
        auto* glow = r->gameObject()->AddComponent<NightEmission>();
        glow->rendererType = NightEmission::RendererType::MeshRenderer;
        const auto& materials = r->materials();
        // Transparent black is the starting value, so an empty slot or a shader that is not
        // accepted keeps it and the later indices stay aligned.
        glow->materialsEmissionColor.assign(materials.size(), engine::Color(0, 0, 0, 0));
        for (size_t j = 0; j < materials.size(); ++j) {
            if (!materials[j]) continue;
            if (Accepted(materials[j]->shaderName))
                glow->materialsEmissionColor[j] = NightEmission::GlowColor(materials[j]->GetColor("_Color"));
            if (auto tex = materials[j]->GetTexture("_MainTex")) materials[j]->SetTexture("_EmissionMap", tex);
        }
    }
    // Skinned renderers: the glow for any shader, the emission map only for the accepted.
    for (const auto& r : skinnedMeshRenderers) {
        auto* glow = r->gameObject()->AddComponent<NightEmission>();
        // The field's default is MeshRenderer, under which NightEmission would look for a plain
        // renderer's materials instead of these.
        glow->rendererType = NightEmission::RendererType::SkinnedMeshRenderer;
        const auto& materials = r->materials();
        glow->materialsEmissionColor.assign(materials.size(), engine::Color(0, 0, 0, 0));
        for (size_t j = 0; j < materials.size(); ++j) {
            if (!materials[j]) continue;
            glow->materialsEmissionColor[j] = NightEmission::GlowColor(materials[j]->GetColor("_Color"));
            if (auto tex = materials[j]->GetTexture("_MainTex"); tex && Accepted(materials[j]->shaderName))
                materials[j]->SetTexture("_EmissionMap", tex);
        }
    }
}

}  // namespace vandoria
