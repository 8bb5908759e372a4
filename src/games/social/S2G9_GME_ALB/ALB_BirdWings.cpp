/*
 * Swings two wing transforms by a sine wave whose speed and reach depend on the animator's current
 * state. Start stores each wing's rest rotation, and Update turns the wings from it in opposite
 * directions, so no error builds up.
 */
#include "games/social/S2G9_GME_ALB/ALB_BirdWings.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(ALB_BirdWings);

void ALB_BirdWings::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!wingLeft) wingLeft = transform()->Find("wing_left");
    if (!wingRight) wingRight = transform()->Find("wing_right");
    if (wingLeft) restLeft_ = wingLeft->localRotation;
    if (wingRight) restRight_ = wingRight->localRotation;
}

void ALB_BirdWings::Beat(float& speed, float& reach) const {
    // These values stand when there is no animator or controller, or when the state is neither of
    // the two below.
    speed = 6.0f;
    reach = 28.0f;
    if (!anim || !anim->runtimeAnimatorController()) return;
    const engine::AnimatorStateInfo s = anim->GetCurrentAnimatorStateInfo(0);
    if (s.IsName("fly_by")) {
        speed = 11.0f;
        reach = 16.0f;
    } else if (s.IsName("damage")) {
        speed = 30.0f;
        reach = 12.0f;
    }
}

void ALB_BirdWings::Update() {
    float speed = 0, reach = 0;
    Beat(speed, reach);
    // Accumulating the phase lets a new speed continue from the current point of the beat;
    // wrapping at a full turn leaves the sine unchanged.
    phase = std::fmod(phase + speed * engine::Time::deltaTime(), 2.0f * engine::Mathf::PI);
    const float a = std::sin(phase) * reach;
    if (wingLeft) wingLeft->localRotation = restLeft_ * engine::Quaternion::Euler(0, 0, a);
    if (wingRight) wingRight->localRotation = restRight_ * engine::Quaternion::Euler(0, 0, -a);
}

}  // namespace vandoria
