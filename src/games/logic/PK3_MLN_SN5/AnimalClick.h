#pragma once
// An animal of the counting game: it says its name when touched.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5.h"

namespace vandoria {

class PK3_MLN_SN5::AnimalClick : public engine::Behaviour {
public:
    engine::AudioClipPtr clip;
    engine::Ref<engine::AudioSource> audioSource;

    // Called before the first update: its own audio source with its clip.
    void Start() override;
    // The animal is touched: its name.
    void OnMouseDown() override;
};

}  // namespace vandoria
