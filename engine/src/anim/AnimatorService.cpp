/*
 * Advances the enabled animators from two hooks on the player, one after the frame's update and
 * one after the fixed step.
 */
#include "anim/AnimatorService.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"

namespace engine {

// The player is remembered so that the destructor removes the hooks from the same one. The hooks
// capture `this` and must not outlive the service.
AnimatorService::AnimatorService() : player_(&Player::Current()) {
    frameHook_ = player_->AddHook(FramePhase::Update, [this] { Run(false); });
    fixedHook_ = player_->AddHook(FramePhase::AfterFixed, [this] { Run(true); });
}

AnimatorService::~AnimatorService() {
    player_->RemoveHook(frameHook_);
    player_->RemoveHook(fixedHook_);
}

AnimatorService& AnimatorService::Get() { return Player::Current().Service<AnimatorService>(); }

AnimatorService* AnimatorService::TryGet() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<AnimatorService>() : nullptr;
}

void AnimatorService::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimatorService::Remove(Animator* a) { std::erase(animators_, a); }

void AnimatorService::Run(bool fixed) {
    // A copy: event handlers may enable, disable or destroy animators.
    const std::vector<Animator*> now = animators_;
    for (Animator* a : now) {
        // The copy may hold an animator that an earlier handler destroyed, so its address is
        // looked up in the live list before it is used. One added meanwhile waits for the next
        // run.
        if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
        const bool wantsFixed = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (wantsFixed != fixed) continue;
        float dt = fixed ? Time::fixedDeltaTime() : Time::deltaTime();
        if (a->updateMode == AnimatorUpdateMode::UnscaledTime) dt = Time::unscaledDeltaTime();
        a->Advance(dt);
    }
}

}  // namespace engine
