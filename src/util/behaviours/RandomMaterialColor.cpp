/*
 * Start makes up to two independent draws. The first takes a strong colour and paints the whole
 * mesh through SetColors; the second, with customColors, draws from strong and custom colours
 * together and paints one material and, if asked, the listed children. Where both apply, the
 * second wins, and `color` holds the last one drawn.
 */
#include "util/behaviours/RandomMaterialColor.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(RandomMaterialColor);

using namespace engine;

void RandomMaterialColor::Start() {
    // An unset provider counts as an empty palette, so custom colours still work without it.
    std::vector<Color> palette = strongColors ? strongColors() : std::vector<Color>{};
    if (randomColor && !palette.empty())
        SetColors(palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))]);
    if (!customColors) return;
    palette.insert(palette.end(), customColorsList.colors.begin(), customColorsList.colors.end());
    if (palette.empty()) return;
    const Color c = palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    if (auto* r = GetComponent<MeshRenderer>()) {
        const auto& materials = r->materials();
        if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size()) && materials[materialIndex])
            materials[materialIndex]->SetColor("_Color", c);
    }
    // Recorded even when the object has no mesh renderer or materialIndex is out of range.
    color = c;
    if (!childrenMaterials) return;
    for (auto& child : childrenObjects.gameObjects) {
        if (!child) continue;
        for (Renderer* r : child->GetComponents<Renderer>())
            for (const MaterialPtr& m : r->materials())
                if (m) m->SetColor("_Color", c);
    }
}

void RandomMaterialColor::SetColors(const Color& c) {
    color = c;
    auto* r = GetComponent<MeshRenderer>();
    if (!r) return;
    for (const MaterialPtr& m : r->materials())
        if (m) m->SetColor("_Color", c);
}

}  // namespace vandoria
