/*
 * Copies what a source's main clip is sounding into the caller's buffer, from the current position
 * on, at the clip's own rate and with the volume applied. The buffer is cleared first, so whatever
 * cannot be filled reads as silence.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::GetOutputData(std::vector<float>& samples, int channel) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (!clip || channel < 0 || !clipSounding()) return;  // one-shots are not the clip
    const int channels = std::max(clip->channels, 1);
    if (channels > 1 && channel >= channels) return;
    // A mono clip answers for any channel number from 0 up.
    const int source = channels == 1 ? 0 : channel;
    const std::vector<float>& data = clip->data();
    const long frames = static_cast<long>(data.size()) / channels;
    if (frames <= 0) return;
    const float gain = effectiveVolume();
    long frame = timeSamples();
    for (float& out : samples) {
        if (frame >= frames) {
            if (!loop) break;
            frame %= frames;
        }
        if (frame < 0) frame = 0;
        out = data[static_cast<size_t>(frame * channels + source)] * gain;
        ++frame;
    }
}

}  // namespace engine
