/*
 * Advances the registered video players once per frame from a LateUpdate hook. It holds plain
 * pointers, so a player must be removed before it is destroyed.
 */
#include "video/VideoService.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// The player is remembered so that the destructor removes the hook from the same one.
VideoService::VideoService() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::LateUpdate, [this] { Run(); });
}

VideoService::~VideoService() { player_->RemoveHook(hook_); }

VideoService& VideoService::Get() { return Player::Current().Service<VideoService>(); }

VideoService* VideoService::TryGet() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<VideoService>() : nullptr;
}

void VideoService::Add(VideoPlayer* vp) {
    if (std::find(players_.begin(), players_.end(), vp) == players_.end()) players_.push_back(vp);
}

void VideoService::Remove(VideoPlayer* vp) { std::erase(players_, vp); }

void VideoService::Run() {
    // Handlers called from Advance may add or remove players, so the loop runs over a copy and
    // checks that each is still registered.
    const std::vector<VideoPlayer*> now = players_;
    for (VideoPlayer* vp : now)
        if (std::find(players_.begin(), players_.end(), vp) != players_.end()) vp->Advance(Time::deltaTime());
}

}  // namespace engine
