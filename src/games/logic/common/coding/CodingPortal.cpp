#include "games/logic/common/coding/CodingPortal.h"

#include "engine/scene/ObjectCopy.h"

#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(CodingPortal);

void CodingPortal::ActivatePortal() {
    activated = true;
    speed = speed * 4.0f;
    lineLifeDuration *= 0.25f;
    sparkAnimationDuration *= 0.25f;
    linesCooldownBase *= 0.25f;
    sparksCooldownMax *= 0.125f;
    if (portalMeshRdr && portalMeshRdr->material())
        StartCoroutine(EngineComplements::MaterialColorAnim(portalMeshRdr->material(), activeColor, "_Color", 1.0f,
                                                            LERP_TYPE::LINEAR));
}

}  // namespace vandoria
