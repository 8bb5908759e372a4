/*
 * Fills the pot step by step, keeping the fill level in the first blend shape itself and deriving
 * the mound and the surface height from it. A landing object is destroyed and counts as one
 * portion of soil.
 */
#include "games/nature/K5_LNL_CVP/Soil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using Soil = K5_LNL_CVP::Soil;
ENGINE_COPYABLE(Soil);

void K5_LNL_CVP::Soil::Add(float v) {
    if (!skin) skin = GetComponent<engine::SkinnedMeshRenderer>();
    if (!skin) return;
    // Stops at 0, so soil added to a full pot changes nothing.
    const float empty = std::max(skin->GetBlendShapeWeight(0) - v, 0.0f);
    skin->SetBlendShapeWeight(0, empty);
    // The mound weight is 0 at empty 100, 100 at empty 50 and 0 again at empty 0.
    skin->SetBlendShapeWeight(1, 100.0f - std::fabs(empty - 50.0f) * 2.0f);
    if (!planeCache) planeCache = transform()->Find("plane");
    if (planeCache) {
        const engine::Vector3 p = planeCache->localPosition;
        planeCache->localPosition = engine::Vector3(p.x, (100.0f - empty) * 0.83f / 100.0f, p.z);
    }
}

void K5_LNL_CVP::Soil::OnCollisionEnter(const engine::Collision& collision) {
    engine::Debug::Log("collision!");
    if (collision.gameObject) engine::Destroy(collision.gameObject);
    Add(parent ? parent->soilGrowRate : 14.0f);
}

}  // namespace vandoria
