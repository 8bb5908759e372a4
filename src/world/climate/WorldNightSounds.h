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

    // With a world manager: takes (or adds) the object's source, listens to the day part's
    // changes and applies the current one.
    void Start() override;
    // Removes its listener, while the world manager lives.
    void OnDestroy() override;
    // The night clip at a night hour, else the day clip; played when playOnAwake.
    void onTimeChange();

private:
    int listener_ = 0;
};

}  // namespace vandoria
