/*
 * Turns a clip's samples into a loudness curve and reads it back at a playback time. The curve is
 * built lazily: GetValue calls SetAnimationSamples until the clip's data is there, and from then
 * on only reads. `loaded` says that the clip was read, not that it held samples.
 */
#include "companion/voice/VoiceSeq.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vandoria {

void VoiceSeq::SetAnimationSamples() {
    if (!clip || clip->loadState != engine::AudioDataLoadState::Loaded) return;
    loaded = true;
    const std::vector<float>& data = clip->data();
    const size_t channels = static_cast<size_t>(std::max(clip->channels, 1));
    const size_t frames = data.size() / channels;
    animation.assign(frames, 0.0f);
    float peak = 0.0f;
    for (size_t f = 0; f < frames; ++f) {
        float loudest = 0.0f;
        for (size_t c = 0; c < channels; ++c) loudest = std::max(loudest, std::fabs(data[f * channels + c]));
        animation[f] = loudest;
        peak = std::max(peak, loudest);
    }
    // A silent clip keeps its zeros; dividing by a peak of 0 would give NaN.
    if (peak > 0.0f)
        for (float& v : animation) v /= peak;
}

float VoiceSeq::GetValue(float time) {
    if (!loaded) {
        SetAnimationSamples();
        return 0.0f;
    }
    if (animation.empty() || !std::isfinite(time)) return 0.0f;
    const double p = static_cast<double>(clip->frequency) * time;
    const auto n = static_cast<int64_t>(animation.size());
    // Clamped before the cast, since converting a double beyond int64_t's range is undefined
    // behaviour.
    const int64_t whole = static_cast<int64_t>(std::clamp(p, -9.0e15, 9.0e15));
    // % keeps the sign, so n is added: with n = 100, -1 becomes 99.
    const int64_t i = ((whole % n) + n) % n;
    const int64_t j = (i + 1) % n;
    const float f = std::clamp(static_cast<float>(p - static_cast<double>(i)), 0.0f, 1.0f);
    return animation[i] + f * (animation[j] - animation[i]);
}

}  // namespace vandoria
