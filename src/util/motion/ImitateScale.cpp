/*
 * Multiplies the imitated local scale by the base, axis by axis: base (2, 2, 2) and imitated (0.5,
 * 1, 1) give (1, 2, 2).
 */
#include "util/motion/ImitateScale.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(ImitateScale);

void ImitateScale::Awake() {
    if (!t) t = transform();
}

void ImitateScale::Start() {
    if (t) baseScale = t->localScale;
}

void ImitateScale::Update() {
    if (transformToImitate && t) t->localScale = engine::Vector3::Scale(transformToImitate->localScale, baseScale);
}

}  // namespace vandoria
