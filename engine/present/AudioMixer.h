#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

// One sound to mix: a clip from `start` seconds on, at a loudness and speed.
struct MixVoice {
    AudioClipPtr clip;
    double start = 0.0;  // seconds into the clip
    float volume = 1.0f;
    float pitch = 1.0f;  // speed; 0 holds the sound (silence), the sign is ignored
    bool loop = false;
    float pan = 0.0f;         // -1 left, 0 centre, 1 right (a stereo output only)
    double stopAfter = -1.0;  // output seconds it may still sound (a scheduled end); negative: no limit
};

// The output's sample format: interleaved floats.
struct MixFormat {
    int rate = 48000;
    int channels = 2;
};

// Mixing as a pure function of clips and source states, so it is tested without a device.
class AudioMixer {
public:
    // `frames` frames of every voice summed, resampled linearly to the format's rate, panned,
    // and passed through SoftLimit. Mono clips go to every channel; a stereo clip to a mono
    // output is averaged. A clip without samples adds silence.
    static std::vector<float> Mix(const std::vector<MixVoice>& voices, const MixFormat& format, int frames);

    // What the playing sources sound now: each sounding clip and each one-shot, at the
    // source's effective volume. Paused sources (and all of them while the listener is
    // paused, unless they ignore it) add nothing.
    // Sources with a spatial blend are placed from `listener` (its position and right axis;
    // without one, at the origin facing +Z): quieter with distance (DistanceGain) and panned
    // toward their side, blended with their plain volume and panStereo by spatialBlend.
    // A clip with a scheduled end sounds only until the audio clock reaches it.
    static std::vector<MixVoice> VoicesOf(const std::vector<AudioSource*>& sources, bool listenerPaused,
                                          const Transform* listener = nullptr);

    // Loudness at `distance`: full up to minDistance, none from maxDistance, between them
    // falling as minDistance / distance (logarithmic, scaled to reach 0 at maxDistance) or
    // in a straight line (linear and custom).
    static float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloffMode mode);
    // Unchanged up to 0.75, then bent smoothly toward (never reaching) full scale,
    // still rising however loud the sum: loud sums
    // are squeezed rather than clipped flat.
    static float SoftLimit(float sample);
};

}  // namespace engine
