/*
 * Start draws two colours from the view manager's strong colours and paints the citizen's
 * renderers with them. Without a view manager or colours the materials stay as they were built.
 */
#include "companion/citizens/AIWorldCompanion.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(AIWorldCompanion);

void AIWorldCompanion::Start() {
    std::vector<engine::Color> colors;
    if (ViewManager::instance) colors = ViewManager::instance->GetStrongColors();
    if (colors.empty()) return;
    const int n = static_cast<int>(colors.size());
    // The two draws are independent, so both may give the same colour.
    const engine::Color a = colors[static_cast<size_t>(engine::Random::Range(0, n))];
    const engine::Color b = colors[static_cast<size_t>(engine::Random::Range(0, n))];
    if (meshRenderer) {
        if (auto m = meshRenderer->material()) {
            m->SetColor("_BaseColor", a);
            m->SetColor("_Color", b);
        }
    }
    // The brows take the first colour through "_Color", the property that holds the second colour
    // on the body.
    for (auto& brow : eyeBrows)
        if (brow)
            if (auto m = brow->material()) m->SetColor("_Color", a);
    if (!addBodyParts) return;
    for (auto& part : extraBodyParts.meshRdrParts)
        if (part)
            if (auto m = part->material()) m->SetColor("_Color", a);
    for (auto& part : extraBodyParts.skinnedRdrParts)
        if (part)
            if (auto m = part->material()) m->SetColor("_BaseColor", a);
}

}  // namespace vandoria
