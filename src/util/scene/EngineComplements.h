#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

// Timed changes of one property, eased by a LERP_TYPE and stepped once per frame.
// Each call only creates the routine; the caller starts it on one of its components:
//   StartCoroutine(EngineComplements::ScaleAnim(transform(), Vector3::zero(), 0.25f, LERP_TYPE::EASE_IN));
// The start value is read when the routine first runs. A routine that starts on a
// property of an object (scale, position, rotation, opacity, a named colour) takes it
// over: one still running there for the same property stops where it was. A routine
// whose object is destroyed ends without writing. A duration that is not above 0
// writes the target at once.
class EngineComplements {
public:
    static engine::Routine ScaleAnim(engine::Transform* transform, engine::Vector3 target, float duration,
                                     LERP_TYPE lerpType);
    // Ends exactly on the target (the others may stop a hair short with EASE_OUT and SMOOTHSTEP).
    static engine::Routine WorldPositionAnim(engine::Transform* transform, engine::Vector3 target, float duration,
                                             LERP_TYPE lerpType);
    static engine::Routine LocalPositionAnim(engine::Transform* transform, engine::Vector3 target, float duration,
                                             LERP_TYPE lerpType);
    static engine::Routine WorldRotationAnim(engine::Transform* transform, engine::Quaternion target, float duration,
                                             LERP_TYPE lerpType);
    static engine::Routine LocalRotationAnim(engine::Transform* transform, engine::Quaternion target, float duration,
                                             LERP_TYPE lerpType);
    static engine::Routine CanvasGroupAlphaAnim(engine::CanvasGroup* canvasGroup, float target, float duration,
                                                LERP_TYPE lerpType);
    // `colorName` is the material property, for example "_Color".
    static engine::Routine MaterialColorAnim(engine::MaterialPtr material, engine::Color target, std::string colorName,
                                             float duration, LERP_TYPE lerpType);
};

}  // namespace vandoria
