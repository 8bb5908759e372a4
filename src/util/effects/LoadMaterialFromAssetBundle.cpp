/*
 * Looks up the bundle's material once, in Start, and writes it into one slot of the renderer's
 * shared materials. A missing renderer or material ends it quietly; a bad slot index is logged as
 * an error.
 */
#include "util/effects/LoadMaterialFromAssetBundle.h"

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/effects/EffectSources.h"

namespace vandoria {

ENGINE_COPYABLE(LoadMaterialFromAssetBundle);

LoadMaterialFromAssetBundle::~LoadMaterialFromAssetBundle() = default;

void LoadMaterialFromAssetBundle::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    auto material = EffectSources::BundleAsset<engine::Material>(VFS::Kind::Material, bundleName, materialName);
    if (!material) return;
    renderer->materials();  // the other slots become this renderer's own, as on a reassignment
    // With three slots the valid indexes are 0 to 2. The sign is tested before the cast to size_t
    // below, which would turn -1 into a huge index.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(renderer->sharedMaterials.size())) {
        engine::Debug::LogError("LoadMaterialFromAssetBundle: no material slot " + std::to_string(materialIndex) +
                                " on " + gameObject()->name);
        return;
    }
    renderer->sharedMaterials[static_cast<size_t>(materialIndex)] = material;
}

}  // namespace vandoria
