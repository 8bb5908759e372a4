#pragma once
#include "engine/audio/AudioClip.h"

namespace vandoria {

// What the activity host asks of a talking companion; the companion's behaviour
// implements it.
class CompanionVoice {
public:
    virtual ~CompanionVoice() = default;
    // Says the clip with lip-sync, replacing what was being said; null falls silent.
    virtual void Say(const engine::AudioClipPtr& audioClip) = 0;
    // True while the voice still plays.
    virtual bool IsSpeaking() const = 0;
    // Length of the last clip said (also after it ended); 0 before anything was said.
    virtual float GetClipToSayLength() const { return 0.0f; }
};

}  // namespace vandoria
