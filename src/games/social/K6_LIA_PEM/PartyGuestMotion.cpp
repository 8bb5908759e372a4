/*
 * Computes a guest's pose from sines, timed by the animator's current state or by the guest's own
 * clock. Start stores the nodes and the hands' rest positions; each Update picks a state and a
 * time, asks PoseOf for the pose and writes it afresh from rest, so nothing adds up from frame to
 * frame. PoseOf depends on its arguments and height alone.
 */
#include "games/social/K6_LIA_PEM/PartyGuestMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/movement/CharacterMovementSimple.h"

namespace vandoria {

ENGINE_COPYABLE(PartyGuestMotion);

using engine::Vector3;

namespace {

constexpr float PI = engine::Mathf::PI;

float Bump(float x) { return std::sin(std::clamp(x, 0.0f, 1.0f) * PI); }  // 0, 1, 0 over 0..1

}  // namespace

void PartyGuestMotion::Start() {
    body_ = transform()->Find("companion_container");
    leftHand_ = transform()->Find("companion_container/body_controller/body/hand_left");
    rightHand_ = transform()->Find("companion_container/body_controller/body/hand_right");
    if (leftHand_) leftRest_ = leftHand_->localPosition;
    if (rightHand_) rightRest_ = rightHand_->localPosition;
    // Guests side by side do not breathe in step.
    clock_ = std::fmod(std::abs(transform()->position().x * 1.7f + transform()->position().z * 0.9f), 4.0f);
    started_ = true;
}

// A length of 0 or less gives n = 0 instead of a division. The named states come before walking,
// and walking before breathing.
PartyGuestMotion::Pose PartyGuestMotion::PoseOf(const std::string& state, float seconds, float stateLength,
                                                bool walking, bool rightHandUp) const {
    Pose p;
    const float h = height;
    const float n = stateLength > 0 ? seconds / stateLength : 0.0f;
    if (state == "dance") {
        const float beat = seconds * 2.0f * PI;  // a hop a second, swaying every two
        p.offset = Vector3(0.04f * h * std::sin(beat * 0.5f), 0.07f * h * std::abs(std::sin(beat)), 0);
        p.euler = Vector3(0, 18.0f * std::sin(beat * 0.5f), 6.0f * std::sin(beat * 0.5f));
        // The two values add up to 1, so one hand rises as the other sinks.
        p.leftHandUp = 0.5f + 0.5f * std::sin(beat);
        p.rightHandUp = 0.5f - 0.5f * std::sin(beat);
    } else if (state == "grab_from_ground") {
        // Halfway through, b is 1: the body is 0.12 h lower and tilted 40 degrees. At the end it
        // is back near 0.
        const float b = Bump(n);
        p.offset = Vector3(0, -0.12f * h * b, 0.05f * h * b);
        p.euler = Vector3(40.0f * b, 0, 0);
        p.leftHandUp = p.rightHandUp = -0.6f * b;
    } else if (state == "sad") {
        // Eases in over 0.4 s and then holds: at 0.2 s the droop has 7 of its 14 degrees.
        const float in = std::clamp(seconds / 0.4f, 0.0f, 1.0f);
        p.offset = Vector3(0, -0.03f * h * in, 0);
        p.euler = Vector3(14.0f * in + 1.5f * std::sin(seconds * 1.5f), 0, 0);
        p.leftHandUp = p.rightHandUp = -0.2f * in;
    } else if (state == "celebrate" && n < 1.0f) {
        // The jumps peak at n = 0.25 and 0.75. Tripling the bump has the arms fully up from about
        // n = 0.11 to 0.89.
        const float jumps = std::abs(std::sin(n * 2.0f * PI));
        p.offset = Vector3(0, 0.12f * h * jumps, 0);
        p.leftHandUp = p.rightHandUp = std::min(1.0f, 3.0f * Bump(n));
    } else if (walking) {
        const float step = seconds * 4.0f * PI;
        p.offset = Vector3(0, 0.035f * h * std::abs(std::sin(step)), 0);
        p.euler = Vector3(5.0f, 0, 3.0f * std::sin(step));
        p.leftHandUp = 0.15f * std::sin(step);
        p.rightHandUp = -0.15f * std::sin(step);
    } else {
        const float breath = std::sin(seconds * 1.6f);
        p.offset = Vector3(0, 0.008f * h * breath, 0);
        p.euler = Vector3(0, 0, 1.2f * breath);
    }
    // Comes last so that the flag overrides the right hand of whichever state was chosen.
    if (rightHandUp) p.rightHandUp = 1.0f;
    return p;
}

void PartyGuestMotion::Update() {
    if (!started_ || !body_) return;
    clock_ += engine::Time::deltaTime();
    std::string state = "idle";
    float seconds = clock_, length = 1.0f;
    bool handUp = false;
    auto* animator = GetComponent<engine::Animator>();
    if (animator && animator->layerCount() > 0) {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A state that played once and ended leaves the guest standing (or walking).
        const bool over = !info.loop && info.normalizedTime >= 1.0f;
        for (const char* s : {"dance", "grab_from_ground", "sad", "celebrate"})
            if (!over && info.IsName(s)) {
                state = s;
                length = info.length;
                seconds = info.normalizedTime * info.length;
            }
        handUp = animator->GetBool("right_hand_up");
    }
    auto* walker = GetComponent<CharacterMovementSimple>();
    const bool walking = walker && walker->enabled() && walker->isMoving();
    // Idle already runs on clock_, so this matters for the other three states; once the clock is
    // past the state's length, "celebrate" gives way to the walk in PoseOf.
    if (walking && state != "dance") seconds = clock_;
    const Pose p = PoseOf(state, seconds, length, walking, handUp);
    // Replaces the container's local position, so its rest has to be zero, as PartyGuest::Make
    // leaves it.
    body_->localPosition = p.offset;
    body_->localRotation = engine::Quaternion::Euler(p.euler);
    // A raised hand goes up beside the head; a lowered one toward the knee.
    const float reach = 0.5f * height;
    // The max() below drops the outward part for a lowered hand. At height 1, a value of 1 moves a
    // hand 0.06 out and 0.5 up, and -0.6 moves it 0.3 straight down.
    const float out = 0.06f * height;
    if (leftHand_)
        leftHand_->localPosition = leftRest_ + Vector3(-out * std::max(0.0f, p.leftHandUp), reach * p.leftHandUp, 0);
    if (rightHand_)
        rightHand_->localPosition = rightRest_ + Vector3(out * std::max(0.0f, p.rightHandUp), reach * p.rightHandUp, 0);
}

}  // namespace vandoria
