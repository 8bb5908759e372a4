#pragma once

namespace engine {

// The sound output's format as the game reads it: the device's rate and channels in a
// window, 48,000 Hz stereo in a headless run.
class AudioSettings {
public:
    static int outputSampleRate();
    static int outputChannels();
    // The audio clock in seconds (see AudioService::dspTime): scheduled ends are read on it.
    static double dspTime();
    // Set by the output when it opens (before any filter runs).
    static void SetOutputFormat(int rate, int channels);
};

}  // namespace engine
