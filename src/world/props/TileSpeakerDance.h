#pragma once
// A dancing speaker: the main one ("LMSPDA1") picks a clip of the bundle "sounds/bgm" (from
// 0 to count - 2, so the last is never picked); the others copy the main one's clip.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class TileSpeakerDance : public engine::Behaviour {
public:
    static inline const std::string MAIN_SPEAKER = "LMSPDA1";
    static inline const std::string BUNDLE = "sounds/bgm";

    engine::Ref<engine::AudioSource> audioSource;

    // Called before the first frame: chooses the clip, loops and plays it.
    void Start() override;
};

}  // namespace vandoria
