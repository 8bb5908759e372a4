#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

// One sound to mix: a clip from `start` seconds on, at a loudness and speed.
struct MixVoice {
    AudioClipPtr clip;
    double start = 0.0;  // seconds into the clip
    float volume = 1.0f;
    float pitch = 1.0f;  // speed; 0 holds the sound (silence), the sign is ignored
    bool loop = false;
};

// The output's sample format: interleaved floats.
struct MixFormat {
    int rate = 48000;
    int channels = 2;
};

// Mixing as a pure function of clips and source states, so it is tested without a device.
class AudioMixer {
public:
    // `frames` frames of every voice summed, resampled linearly to the format's rate and
    // clamped to -1..1. Mono clips go to every channel; a stereo clip to a mono output is
    // averaged. A clip without samples adds silence.
    static std::vector<float> Mix(const std::vector<MixVoice>& voices, const MixFormat& format, int frames);

    // What the playing sources sound now: each sounding clip and each one-shot, at the
    // source's effective volume. Paused sources (and all of them while the listener is
    // paused, unless they ignore it) add nothing.
    static std::vector<MixVoice> VoicesOf(const std::vector<AudioSource*>& sources, bool listenerPaused);
};

}  // namespace engine
