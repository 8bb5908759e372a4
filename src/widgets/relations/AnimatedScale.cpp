/*
 * Eases an object's uniform scale to a target: OnMessage records the start, target and duration,
 * and Update advances the move each frame until it ends.
 */
#include "widgets/relations/AnimatedScale.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(AnimatedScale);

void AnimatedScale::OnMessage(const std::string& name, const std::any& arg) {
    if (name != "ScaleTo") return;
    const auto* e = std::any_cast<engine::AnimationEvent>(&arg);
    if (!e) return;
    // Starting from the current scale lets an event that arrives mid-move take over without a
    // jump.
    from_ = transform()->localScale;
    to_ = engine::Vector3(e->floatParameter, e->floatParameter, e->floatParameter);
    duration_ = static_cast<float>(e->intParameter) / 1000.0f;
    elapsed_ = 0;
    moving_ = true;
}

void AnimatedScale::Update() {
    if (!moving_) return;
    elapsed_ += engine::Time::deltaTime();
    // A zero duration reaches the target on the next Update.
    const float u = duration_ > 0 ? engine::Mathf::Clamp01(elapsed_ / duration_) : 1.0f;
    // Out-back: a small overshoot, then settling, as the game's motion goes.
    const float c = 1.70158f, v = u - 1;
    // Halfway through, eased is about 1.088, already past the target; at the end it is exactly 1.
    const float eased = u >= 1 ? 1.0f : 1 + (c + 1) * v * v * v + c * v * v;
    transform()->localScale = from_ + (to_ - from_) * eased;
    if (u >= 1) moving_ = false;
}

}  // namespace vandoria::DynamicRelations
