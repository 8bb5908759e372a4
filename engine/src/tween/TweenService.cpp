/*
 * Holds the running tweens and advances them once a frame from a LateUpdate hook, which lasts as
 * long as the service does.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

TweenService::TweenService() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::LateUpdate, [this] { Update(); });
}

TweenService::~TweenService() { player_->RemoveHook(hook_); }

TweenService& TweenService::Get() { return Player::Current().Service<TweenService>(); }

void TweenService::Add(const TweenPtr& t) {
    if (t) tweens_.push_back(t);
}

void TweenService::Update() {
    const float dt = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // A copy: callbacks may make or kill tweens. New ones wait for the next frame.
    std::vector<TweenPtr> now = tweens_;
    for (auto& t : now) {
        // Tested at the moment of the visit, because a callback of an earlier tween in this same
        // pass may have killed this one.
        if (t->killed_ || t->nested_) continue;
        if (!t->TargetAlive()) {
            t->EndQuietly();
            continue;
        }
        t->Advance(dt, unscaled);
    }
    // Removal waits until the loop is over, so tweens killed during the pass go in the same frame.
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

}  // namespace engine
