/*
 * Turns the state of the face's animator into a scale or an offset on the face's own transform,
 * frame by frame. Offsets are added to a stored rest position, so they don't pile up from one
 * frame to the next. Update does nothing until Start has run.
 */
#include "games/social/K7_LIA_CEM/FaceExpressionMotion.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FaceExpressionMotion);

using engine::Vector3;

void FaceExpressionMotion::Start() { started_ = true; }

void FaceExpressionMotion::Update() {
    if (!started_) return;
    float scale = 1.0f, dx = 0.0f, dy = 0.0f;
    bool moving = false;
    auto* animator = GetComponent<engine::Animator>();
    if (animator && animator->layerCount() > 0) {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        const float t = info.normalizedTime * info.length;
        const bool hop = info.IsName("happy") || info.IsName("surprised");
        const bool shake = info.IsName("angry") || info.IsName("disgusted");
        const bool droop = info.IsName("sad") || info.IsName("fear");
        if ((hop || shake || droop) && t >= 0 && t < seconds) {
            moving = true;
            // Two full swings a second, shrinking in a straight line to nothing at `seconds`. With
            // the defaults, t = 0.125 gives 1 * (1 - 0.083) = 0.917, so a hop scales the face to
            // about 1.073.
            const float wave = std::sin(t * engine::Mathf::PI * 4.0f) * (1.0f - t / seconds);
            if (hop) scale = 1.0f + amount * std::abs(wave);
            if (shake) dx = amount * 100.0f * wave;
            if (droop) dy = -amount * 100.0f * std::sin(t / seconds * engine::Mathf::PI);
        }
    }
    // Still, the placement is left to the layout; the frame after a move puts it back at rest.
    if (!moving && !moved_) return;
    // Taken on the first moving frame alone; a later one would read a position that already holds
    // an offset.
    if (!moved_) restPosition_ = transform()->localPosition;
    transform()->localScale = Vector3(scale, scale, 1.0f);
    transform()->localPosition = restPosition_ + Vector3(dx, dy, 0.0f);
    moved_ = moving;
}

}  // namespace vandoria
