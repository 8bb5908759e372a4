#include "games/music/common/MusicPlayer.h"

#include <algorithm>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(MusicPlayer);

namespace Wait = engine::Wait;

void MusicPlayer::Start() {
    if (started_) return;
    started_ = true;
    if (audioSource) initVolume = audioSource->volume;
}

void MusicPlayer::PlayClipForSeconds(const engine::AudioClipPtr& clip, int seconds, float volume) {
    // A request before the first update still takes the scene's starting volume.
    Start();
    if (!audioSource) return;
    audioSource->volume = volume == 0.0f ? initVolume : volume;
    audioSource->Stop();
    audioSource->clip = clip;
    StopCoroutine(playClip);
    playClip = StartCoroutine(PlayClipRtn(seconds));
}

void MusicPlayer::EndPlay(float delay) {
    StopCoroutine(playClip);
    playClip = StartCoroutine(EndPlayingClip(delay));
}

engine::Routine MusicPlayer::PlayClipRtn(int seconds) {
    if (audioSource && audioSource->clip) audioSource->Play();
    co_await Wait::Seconds(static_cast<float>(seconds));
    co_await Fade();
}

engine::Routine MusicPlayer::EndPlayingClip(float delay) {
    co_await Wait::Seconds(delay);
    co_await Fade();
}

engine::Routine MusicPlayer::Fade() {
    // A zero fade time silences at once rather than dividing by it.
    while (audioSource && audioSource->volume > 0.0f) {
        const float step = toggleVolumeInSeconds > 0.0f ? engine::Time::deltaTime() / toggleVolumeInSeconds : 1.0f;
        // Held at 0: a source never plays at a negative volume.
        audioSource->volume = std::max(0.0f, audioSource->volume - step);
        if (audioSource->volume <= 0.0f) break;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
