#pragma once
// Plays one music clip at a time for a number of seconds, then fades it out; every new
// request replaces whatever was playing or fading.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class MusicPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;  // scene
    float toggleVolumeInSeconds = 1.0f;            // a fade from 1 to 0 takes this long
    float initVolume = 1.0f;                       // the source's volume when the scene starts
    engine::Coroutine playClip;                    // the running play or fade

    // Called before the first update: the source's volume is kept as the starting one.
    void Start() override;

    // Plays `clip` at `volume` (0: the starting volume) for `seconds`, then fades it out.
    void PlayClipForSeconds(const engine::AudioClipPtr& clip, int seconds, float volume);
    // Fades out what plays after `delay` seconds.
    void EndPlay(float delay);

    engine::Routine PlayClipRtn(int seconds);
    engine::Routine EndPlayingClip(float delay);

private:
    // Lowers the volume each frame until it is 0 or below; the clip runs on silently.
    engine::Routine Fade();
    bool started_ = false;
};

}  // namespace vandoria
