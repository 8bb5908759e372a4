/*
 * Sets `_Color` once, in Start, so changing `color` later doesn't recolour the material by itself.
 */
#include "util/effects/MaterialColor.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/effects/EffectSources.h"

namespace vandoria {

ENGINE_COPYABLE(MaterialColor);

MaterialColor::~MaterialColor() = default;

void MaterialColor::Start() {
    mesh = GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    // The drawn colour replaces `color`, so the field shows afterwards which one was used.
    if (random) color = EffectSources::RandomStrongColor();
    const auto& materials = mesh->materials();
    // An empty slot is treated like an index out of range: both log the error.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) || !materials[materialIndex]) {
        engine::Debug::LogError("MaterialColor: no material " + std::to_string(materialIndex) + " on " +
                                gameObject()->name);
        return;
    }
    materials[static_cast<size_t>(materialIndex)]->SetColor("_Color", color);
}

}  // namespace vandoria
