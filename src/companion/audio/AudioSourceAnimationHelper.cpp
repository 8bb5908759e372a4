/*
 * Starts one audio source of a list by its index, and logs instead of failing when there is none
 * to play.
 */
#include "companion/audio/AudioSourceAnimationHelper.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AudioSourceAnimationHelper);

void AudioSourceAnimationHelper::Play(int index) {
    // The range tests come first, so the element is read only with a valid index.
    if (index < 0 || index >= static_cast<int>(audioSources.size()) || !audioSources[static_cast<size_t>(index)]) {
        engine::Debug::LogWarning("<audio> No audio source at index " + std::to_string(index) + " of " + name());
        return;
    }
    audioSources[static_cast<size_t>(index)]->Play();
}

}  // namespace vandoria
