#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

#include "activity/host/CompanionVoice.h"

namespace vandoria {

// The scene's shared sound player: a pool of audio sources (every source on its object
// and children), the success and wrong-answer sounds, a discreet source and speech
// through the companion. Reached through `instance`, which may be null.
class AudioManager : public engine::SceneSingleton<AudioManager> {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;  // taken when created
    engine::AudioClipPtr successClip;                            // scene
    engine::AudioClipPtr wrongClip;                              // scene
    engine::Ref<engine::AudioSource> discreteAudioSource;        // scene

    // The scene's talking companion (scene): a behaviour that is a CompanionVoice. None,
    // clips for the companion are not played.
    engine::Ref<engine::Behaviour> companionBehavior;

    // Called when created: becomes instance (replacing the previous scene's manager) and
    // collects the pool's sources.
    void Awake() override;

    // The first source of the pool that is not playing takes the clip and plays it; when
    // every source is busy nothing plays and nothing is interrupted.
    void PlayClip(const engine::AudioClipPtr& clip);
    // True while any source of the pool plays.
    bool isPlaying() const;
    // The first idle source takes the clip without playing it; its length, or 0 when no
    // source is idle.
    float GetClipLength(const engine::AudioClipPtr& clip);
    // The first idle source plays the success or wrong clip; its length, 0 when none is idle.
    float PlaySuccessSound();
    float PlayWrongSound();
    // The companion says the clip.
    void PlayClipOnCompanion(const engine::AudioClipPtr& clip);
    // The companion says the clip unless it is speaking; false when it was (or is missing).
    bool PlayClipOnCompanionIfNotSpeaking(const engine::AudioClipPtr& clip);
    // The discreet source plays the clip, replacing whatever it was playing.
    void PlayDiscreteClip(const engine::AudioClipPtr& clip);

private:
    CompanionVoice* Companion() const;
    engine::AudioSource* FirstIdleSource() const;
    float PlayOnIdle(const engine::AudioClipPtr& clip);
};

}  // namespace vandoria
