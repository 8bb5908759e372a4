/*
 * Plays clips through a pool of audio sources, so that sounds can overlap without cutting each
 * other off. Calls that place a clip in the pool take the first idle source and do nothing when
 * all are busy. Speech bypasses the pool and goes to the companion's voice, and discreet clips
 * have a source of their own that restarts for each one. Awake fills the list that the pool calls
 * read, so it has to run first.
 */
#include "activity/host/AudioManager.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AudioManager);

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(AudioManager::instance);

void AudioManager::Awake() {
    ClaimInstance();
    // Emptied first, so a repeated Awake does not list a source twice.
    audioSources.clear();
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>())
        audioSources.emplace_back(source);
}

namespace {
// A new clip on a source starts from its beginning, as when a clip is assigned.
void TakeClip(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
    source.Stop();
    source.clip = clip;
}
}  // namespace

engine::AudioSource* AudioManager::FirstIdleSource() const {
    for (const auto& source : audioSources)
        if (source && !source->isPlaying()) return source.get();
    return nullptr;
}

void AudioManager::PlayClip(const engine::AudioClipPtr& clip) {
    if (engine::AudioSource* source = FirstIdleSource()) {
        TakeClip(*source, clip);
        source->Play();
    }
}

bool AudioManager::isPlaying() const {
    for (const auto& source : audioSources)
        if (source && source->isPlaying()) return true;
    return false;
}

// The clip replaces the one on the idle source, but the source stays idle and can be picked again
// by the next call.
float AudioManager::GetClipLength(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = FirstIdleSource();
    if (!source) return 0.0f;
    TakeClip(*source, clip);
    return clip ? clip->length : 0.0f;
}

// A null clip is still placed on the source and gives length 0, the same result as when no source
// is idle.
float AudioManager::PlayOnIdle(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = FirstIdleSource();
    if (!source) return 0.0f;
    TakeClip(*source, clip);
    source->Play();
    return clip ? clip->length : 0.0f;
}

float AudioManager::PlaySuccessSound() { return PlayOnIdle(successClip); }

float AudioManager::PlayWrongSound() { return PlayOnIdle(wrongClip); }

// The cast gives null both for a missing companion and for a behaviour that is not a
// CompanionVoice, so callers need just one test.
CompanionVoice* AudioManager::Companion() const { return dynamic_cast<CompanionVoice*>(companionBehavior.get()); }

void AudioManager::PlayClipOnCompanion(const engine::AudioClipPtr& clip) {
    if (CompanionVoice* voice = Companion()) voice->Say(clip);
}

bool AudioManager::PlayClipOnCompanionIfNotSpeaking(const engine::AudioClipPtr& clip) {
    CompanionVoice* voice = Companion();
    // Tested before speaking, so a line in progress is never cut off here, unlike in
    // PlayClipOnCompanion.
    if (!voice || voice->IsSpeaking()) return false;
    voice->Say(clip);
    return true;
}

void AudioManager::PlayDiscreteClip(const engine::AudioClipPtr& clip) {
    if (!discreteAudioSource) return;
    TakeClip(*discreteAudioSource, clip);
    discreteAudioSource->Play();
}

}  // namespace vandoria
