#pragma once
// An ambient clip that follows the day part: the night clip at night, else the day clip.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace vandoria {

class WorldNightSounds : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> aSrc;
    engine::AudioClipPtr dayClip;
    engine::AudioClipPtr nightClip;
    bool playOnAwake = false;  // play after each switch

    // With a world manager: takes (or adds) the object's source and applies the day part.
    void Start() override;
    // Picks the clip of the day part and plays it when playOnAwake.
    void onTimeChange();
};

}  // namespace vandoria
