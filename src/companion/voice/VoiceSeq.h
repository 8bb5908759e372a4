#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vandoria {

// A clip paired with its loudness envelope (|sample| over the clip's peak, one value per
// sample frame), computed the first time a value is asked for.
struct VoiceSeq {
    engine::AudioClipPtr clip;
    std::vector<float> animation;  // the envelope, 0..1; empty until computed
    bool loaded = false;

    VoiceSeq() = default;
    explicit VoiceSeq(engine::AudioClipPtr ac) : clip(std::move(ac)) {}

    // The envelope at `time` seconds of playback, interpolated between frames. The first
    // call computes the envelope and returns 0; while the clip is still loading every call
    // retries and returns 0, as does a clip without samples.
    float GetValue(float time);
    // Computes the envelope; nothing (and `loaded` stays false) without a loaded clip. Each
    // frame takes its loudest channel, so stereo clips stay in step with playback.
    void SetAnimationSamples();
};

}  // namespace vandoria
