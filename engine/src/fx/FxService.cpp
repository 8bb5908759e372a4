/*
 * Keeps a list of particle systems for one player and advances them from a late-update hook. The
 * hook captures this object, so it is removed on destruction.
 */
#include "fx/FxService.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace engine {

FxService::FxService() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::LateUpdate, [this] { Run(); });
}

FxService::~FxService() { player_->RemoveHook(hook_); }

FxService& FxService::Get() { return Player::Current().Service<FxService>(); }

FxService* FxService::TryGet() {
    Player* p = Player::TryCurrent();
    return p ? p->TryService<FxService>() : nullptr;
}

void FxService::Add(ParticleSystem* ps) {
    if (std::find(systems_.begin(), systems_.end(), ps) == systems_.end()) systems_.push_back(ps);
}

void FxService::Remove(ParticleSystem* ps) { std::erase(systems_, ps); }

void FxService::Run() {
    // Works on a copy because advancing a system may change the list. Systems removed meanwhile
    // are skipped before their pointer is used, and added ones wait for the next run.
    const std::vector<ParticleSystem*> now = systems_;
    for (ParticleSystem* ps : now) {
        if (std::find(systems_.begin(), systems_.end(), ps) == systems_.end()) continue;
        ps->Advance(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
