#pragma once
#include <span>

namespace engine {

// A behaviour that also derives from AudioFilter filters the AudioSource on its object: each
// mixed block of that source (kBlockFrames frames, interleaved in the output's channels) is
// passed to it on the audio thread, and what it leaves in the block is what is heard.
// Filters of one object run in component order; a disabled one is skipped.
class AudioFilter {
public:
    static constexpr int kBlockFrames = 1024;
    virtual ~AudioFilter() = default;
    // Called on the audio thread (inline in the frame when the output is the null one).
    virtual void OnAudioFilterRead(std::span<float> data, int channels) = 0;
};

}  // namespace engine
