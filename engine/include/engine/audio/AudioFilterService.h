#pragma once
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Player.h"

namespace engine {

class AudioFilter;

// Runs the audio filters. After the sources advance each frame, every sounding source with
// a filter beside it is mixed alone in whole blocks of AudioFilter::kBlockFrames at the
// output's rate and channels, as far as its playback has gone in game time, and each block
// goes through the filters. An output that takes the filtered sound (an audio device, a
// file) asks for it with KeepHeard and mixes it in place of the source's clip; otherwise it
// is dropped.
class AudioFilterService : public PlayerService {
public:
    static AudioFilterService& Get();

    // Called by the audio service after the sources advanced by dt.
    void Run(const std::vector<Ref<AudioSource>>& sources, float dt);

    // The enabled filters on the source's object, in component order.
    static std::vector<AudioFilter*> FiltersOf(const AudioSource& source);
    // Whether the source's sound goes through filters (its blocks are heard instead of it).
    bool Filtered(const AudioSource* source) const;

    // From now on, filtered blocks are kept (at most half a second per source) for TakeHeard.
    void KeepHeard() { keepHeard_ = true; }
    // Up to `frames` frames of the source's filtered sound, interleaved; once a source has
    // more than a block queued it gives exactly `frames` (silence where it falls short), so
    // the output's frames and the whole blocks even out without gaps.
    std::vector<float> TakeHeard(const AudioSource* source, int frames);

    // The block mixed from the clip alone, before the filters (also for tests).
    static void MixBlock(const AudioSource& source, double start, int rate, int channels, std::span<float> out);

    long long blocksRun = 0;

private:
    struct Entry {
        Ref<AudioSource> source;
        const AudioSource* key = nullptr;
        double cursor = 0;   // seconds into the clip where the next block starts
        double pending = 0;  // clip seconds played and not yet in a block
        bool primed = false;
        bool seen = false;
        std::vector<float> heard;
    };
    Entry* Find(const AudioSource* source);
    std::vector<Entry> entries_;
    std::vector<float> block_;
    bool keepHeard_ = false;
};

}  // namespace engine
