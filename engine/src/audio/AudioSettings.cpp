/*
 * Gives access to the output format and audio clock held by the current player's AudioService; a
 * rate or channel count of zero or less leaves the old value in place.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioService.h"

namespace engine {

int AudioSettings::outputSampleRate() { return AudioService::Get().outputSampleRate; }
int AudioSettings::outputChannels() { return AudioService::Get().outputChannels; }
double AudioSettings::dspTime() { return AudioService::Get().dspTime; }

void AudioSettings::SetOutputFormat(int rate, int channels) {
    AudioService& s = AudioService::Get();
    if (rate > 0) s.outputSampleRate = rate;
    if (channels > 0) s.outputChannels = channels;
}

}  // namespace engine
