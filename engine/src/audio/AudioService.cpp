/*
 * Drives playback from the player's frames. One hook adds the frame time to the audio clock in the
 * Input phase; the other, in Update, advances the listed sources, runs the filters on them and
 * then drops those no longer playing. A source that was dropped, as a paused one is, has to be
 * added again.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioFilterService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"

namespace engine {

AudioService::AudioService() : player_(&Player::Current()) {
    hook_ = player_->AddHook(FramePhase::Update, [this] { Update(); });
    clockHook_ = player_->AddHook(
        FramePhase::Input, [this] { dspTime += Time::deltaTime(); }, HookOrder::First);
}

// Both hooks capture `this`, so they must not outlive the service.
AudioService::~AudioService() {
    player_->RemoveHook(hook_);
    player_->RemoveHook(clockHook_);
}

AudioService& AudioService::Get() { return Player::Current().Service<AudioService>(); }

void AudioService::Add(AudioSource* source) {
    for (auto& s : sources_)
        if (s == source) return;
    sources_.emplace_back(source);
}

void AudioService::Update() {
    const float dt = Time::deltaTime();
    // The loops use a copy, so a source added meanwhile, say by a filter that calls Play, cannot
    // upset the iteration; it is first advanced next frame.
    std::vector<Ref<AudioSource>> now = sources_;
    for (auto& s : now) {
        AudioSource* src = s.get();
        if (!src) continue;
        if (listenerPaused && !src->ignoreListenerPause) continue;
        src->Advance(dt);
    }
    AudioFilterService::Get().Run(now, dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
}

}  // namespace engine
