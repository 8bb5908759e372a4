#pragma once
// Plays single clips and timed sequences of clips. Play(clip) keeps one source per clip
// name, each on its own root object named after the clip, so different clips overlap and
// the same clip restarts on its own source.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class AudioPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioSource>> srcPool;  // the sources Play(clip) made

    // Starts playing the non-null clips of `audios` on `source` one after another, each
    // followed by `delay` seconds; returns at once with the sum of their lengths (delays
    // not included).
    float PlaySequence(engine::Ref<engine::AudioSource> source, std::vector<engine::AudioClipPtr> audios, float delay);
    // Plays `audio` on `source`; its length, or 0 when there is no clip or no source.
    float Play(const engine::AudioClipPtr& audio, engine::AudioSource* source);
    // Plays `audio` on the pooled source of its name, made on first use; its length, or 0.
    float Play(const engine::AudioClipPtr& audio);
    // Stops a running sequence before its next clip and every pooled source. A sequence's
    // own source plays on unless it is pooled.
    void StopAllSounds();

private:
    engine::Routine Sequence(engine::Ref<engine::AudioSource> source, std::vector<engine::AudioClipPtr> audios,
                             float delay);
};

}  // namespace vandoria
