#pragma once
#include <span>

namespace engine {

// A behaviour that also derives from AudioFilter filters the AudioSource on its object: each
// mixed block of that source (kBlockFrames frames, interleaved in the output's channels) is
// passed to it, and what it leaves in the block is what is heard. Filters of one object run
// in component order; a disabled one is skipped. Write a filter as audio-thread code (share
// state with the rest of the behaviour through atomics only): the blocks are made in the
// frame today, after the sources advance, for the null output and the device alike.
class AudioFilter {
public:
    static constexpr int kBlockFrames = 1024;
    virtual ~AudioFilter() = default;
    // Called with each whole block, in order, as far as the source has played.
    virtual void OnAudioFilterRead(std::span<float> data, int channels) = 0;
};

}  // namespace engine
