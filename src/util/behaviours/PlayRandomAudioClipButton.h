#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// A button's random sound: each PlayRandomClip plays the next clip of a shuffled pass, so
// every clip sounds once before any repeats, on the audio manager's discrete source; the
// animator's "ScaleHighlight" is on while the clip lasts.
class PlayRandomAudioClipButton : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> clips;
    engine::Ref<engine::Animator> animator;  // may be absent
    int currentIndex = -1;
    engine::AudioClipPtr lastClip;  // the clip played last

    // Bound to the button's click.
    void PlayRandomClip();

private:
    engine::Routine Highlight(float seconds);
};

}  // namespace vandoria
