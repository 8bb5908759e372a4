#pragma once
// Plays one of a set of audio sources chosen by index, for scene-driven calls such as
// animation events.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class AudioSourceAnimationHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;  // scene

    // Plays audioSources[index]; an index out of range or a missing source logs a warning.
    void Play(int index);
};

}  // namespace vandoria
