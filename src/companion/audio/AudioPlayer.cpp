/*
 * Plays clips either as a timed sequence on a caller's source or singly on pooled sources.
 * PlaySequence hands its list to the Sequence coroutine, which starts each clip through the
 * two-argument Play; the one-argument Play finds or makes a source in srcPool and ends in that
 * same call.
 */
#include "companion/audio/AudioPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AudioPlayer);

float AudioPlayer::PlaySequence(engine::Ref<engine::AudioSource> source, std::vector<engine::AudioClipPtr> audios,
                                float delay) {
    // Two clips of 2 s and 3 s with a delay of 1 s return 5, while the coroutine runs for 7 s, as
    // the last clip is followed by a delay too.
    float total = 0.0f;
    for (const auto& clip : audios)
        if (clip) total += clip->length;
    StartCoroutine(Sequence(std::move(source), std::move(audios), delay));
    return total;
}

engine::Routine AudioPlayer::Sequence(engine::Ref<engine::AudioSource> source, std::vector<engine::AudioClipPtr> audios,
                                      float delay) {
    for (const auto& clip : audios) {
        if (!clip) continue;
        // Tested before each clip because the source can be destroyed during the wait; the rest of
        // the sequence is then dropped.
        if (!source) co_return;
        Play(clip, source.get());
        co_await engine::Wait::Seconds(clip->length + delay);
    }
}

float AudioPlayer::Play(const engine::AudioClipPtr& audio, engine::AudioSource* source) {
    if (!audio || !source) return 0.0f;
    source->clip = audio;
    source->Play();
    return audio->length;
}

float AudioPlayer::Play(const engine::AudioClipPtr& audio) {
    if (!audio) return 0.0f;
    std::erase_if(srcPool, [](const auto& pooled) { return !pooled; });  // destroyed with their scene
    engine::AudioSource* source = nullptr;
    for (const auto& pooled : srcPool) {
        // The object's name is the pool key, so different clips that share a name also share a
        // source and cut each other off.
        if (pooled && pooled->name() == audio->name) {
            source = pooled.get();
            break;
        }
    }
    if (!source) {
        source = engine::GameObject::Create(audio->name)->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        srcPool.emplace_back(source);
    }
    return Play(audio, source);
}

void AudioPlayer::StopAllSounds() {
    StopAllCoroutines();
    for (const auto& pooled : srcPool)
        if (pooled) pooled->Stop();
}

}  // namespace vandoria
