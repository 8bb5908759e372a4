/*
 * Copies the target's world rotation each late frame, and does nothing while either transform is
 * empty.
 */
#include "util/motion/ImitateRotation.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ImitateRotation);

void ImitateRotation::Awake() {
    if (!t) t = transform();
}

void ImitateRotation::LateUpdate() {
    if (target && t) t->SetRotation(target->rotation());
}

}  // namespace vandoria
