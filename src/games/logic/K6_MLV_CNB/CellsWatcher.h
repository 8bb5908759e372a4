#pragma once
// On the cells' container: plays the merge sound once for each finished merge.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria::Cells {

class CellsWatcher : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipPtr soundClip;

    // Called when created: its object's audio source.
    void Awake() override;
    // Every frame: a finished merge's sound, and the flag cleared.
    void Update() override;
};

}  // namespace vandoria::Cells
