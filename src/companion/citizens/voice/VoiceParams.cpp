/*
 * Runs the voice effect in place on the shared samples, then divides them by their largest
 * absolute value, so a peak of 0.25 is brought up to 1.
 */
#include "companion/citizens/voice/VoiceParams.h"

#include <cmath>

#include "companion/citizens/voice/CrppyVocoder.h"

namespace vandoria {

VoiceParams VoiceParams::Process(VoiceParams params) {
    if (!params.data) return params;
    std::vector<float>& samples = *params.data;
    CrppyVocoder vocoder(24000);
    vocoder.ShiftFormants(samples, samples, params.formantVar, params.octaveGrow, params.octaveScale);
    float peak = 0.0f;
    // An infinite sample makes the peak infinite, and the check below then leaves the effect's
    // output unscaled.
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // A silent recording has no peak to divide by.
    if (peak > 0.0f && std::isfinite(peak))
        for (float& v : samples) v /= peak;
    return params;
}

}  // namespace vandoria
