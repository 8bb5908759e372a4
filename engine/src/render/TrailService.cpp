#include "render/TrailService.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

TrailService::TrailService() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::LateUpdate, [this] { Run(); }, HookOrder::Last);
}

TrailService::~TrailService() { player_->RemoveHook(hook_); }

void TrailService::Run() {
    std::erase_if(trails_, [](const Ref<TrailRenderer>& t) { return !t; });
    // A copy: a trail made meanwhile joins at the next frame.
    const std::vector<Ref<TrailRenderer>> now = trails_;
    const float dt = Time::deltaTime();
    for (const Ref<TrailRenderer>& t : now)
        if (t) t->Advance(dt);
}

}  // namespace engine
