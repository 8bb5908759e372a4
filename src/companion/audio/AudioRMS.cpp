/*
 * Measures loudness by reading the source's latest output into one buffer, reused for both
 * channels in turn, and adding up the two results each frame.
 */
#include "companion/audio/AudioRMS.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AudioRMS);

void AudioRMS::Start() { samples.assign(static_cast<size_t>(std::clamp(qSamples, 0, MAX_SAMPLES)), 0.0f); }

void AudioRMS::Update() { volume = GetRMS(0) + GetRMS(1); }

float AudioRMS::GetRMS(int channel) {
    const int count = std::clamp(qSamples, 0, MAX_SAMPLES);
    if (!auSrc || count == 0) return 0.0f;
    // Follows a qSamples changed after Start, so the number of values summed equals the divisor
    // `count`.
    if (samples.size() != static_cast<size_t>(count)) samples.assign(static_cast<size_t>(count), 0.0f);
    auSrc->GetOutputData(samples, channel);
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    // Samples of 0.5 and -0.5 give sqrt(0.5 / 2) = 0.5; squaring keeps opposite signs from
    // cancelling out.
    return static_cast<float>(std::sqrt(sum / count));
}

}  // namespace vandoria
