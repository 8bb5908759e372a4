/*
 * Sums a list of voices into one interleaved float buffer at the output's rate, and derives that
 * list from the state of audio sources. VoicesOf settles loudness and pan for each source,
 * distance included, and hands out plain MixVoice records. Mix then steps through each clip at its
 * own speed, adds the samples and bends the finished sum through SoftLimit. Nothing is kept
 * between calls, so a voice carries on smoothly only if its start time advances with the frames
 * already mixed.
 */
#include "engine/present/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The clip's value at fractional frame `pos` on channel `ch` (linear between frames).
float SampleAt(const AudioClip& clip, double pos, int ch, bool loop) {
    const auto& data = clip.data();
    const int n = clip.samples, cc = clip.channels;
    auto at = [&](long f) -> float {
        // The second modulo brings a negative remainder back into range, and the frame after the
        // last becomes frame 0, so a loop interpolates across its seam.
        if (loop) f = ((f % n) + n) % n;
        if (f < 0 || f >= n) return 0.0f;
        return data[static_cast<size_t>(f) * cc + ch];
    };
    const long f0 = static_cast<long>(std::floor(pos));
    const float t = static_cast<float>(pos - static_cast<double>(f0));
    const float a = at(f0);
    return t == 0.0f ? a : a + (at(f0 + 1) - a) * t;
}

// Rejects a clip whose data is shorter than samples times channels, since SampleAt indexes by
// those counts without looking at the vector's size.
bool Usable(const AudioClip& c) {
    return c.channels > 0 && c.frequency > 0 && c.samples > 0 &&
           c.data().size() >= static_cast<size_t>(c.samples) * c.channels;
}

}  // namespace

std::vector<float> AudioMixer::Mix(const std::vector<MixVoice>& voices, const MixFormat& format, int frames) {
    const int oc = std::max(1, format.channels);
    std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * oc, 0.0f);
    if (format.rate <= 0) return out;
    for (const MixVoice& v : voices) {
        if (!v.clip || !Usable(*v.clip) || v.volume == 0.0f || v.pitch == 0.0f) continue;
        const AudioClip& c = *v.clip;
        // Clip frames passed per output frame: a 44100 Hz clip at pitch 1 into a 48000 Hz output
        // moves 0.91875 frames each time.
        const double step = std::fabs(v.pitch) * c.frequency / format.rate;
        double pos = v.start * c.frequency;
        if (v.loop) pos = std::fmod(pos, static_cast<double>(c.samples));
        int last = frames;
        // The minimum is taken in double before the cast, so a far-off end cannot overflow the
        // int.
        if (v.stopAfter >= 0.0) last = static_cast<int>(std::min<double>(frames, std::ceil(v.stopAfter * format.rate)));
        for (int i = 0; i < last; ++i, pos += step) {
            if (!v.loop && pos >= c.samples) break;
            for (int ch = 0; ch < oc; ++ch) {
                float s;
                if (c.channels == 1)
                    s = SampleAt(c, pos, 0, v.loop);
                else if (oc == 1)
                    s = (SampleAt(c, pos, 0, v.loop) + SampleAt(c, pos, 1, v.loop)) * 0.5f;
                else
                    s = SampleAt(c, pos, std::min(ch, c.channels - 1), v.loop);
                // Balance: the side away from the pan fades, the near side keeps its level.
                float side = 1.0f;
                // At pan 0.5 the left channel gets 0.5 and the right stays at 1; channels past the
                // second ignore the pan.
                if (oc >= 2 && ch < 2) side = ch == 0 ? std::min(1.0f, 1.0f - v.pan) : std::min(1.0f, 1.0f + v.pan);
                out[static_cast<size_t>(i) * oc + ch] += s * v.volume * side;
            }
        }
    }
    for (float& s : out) s = SoftLimit(s);
    return out;
}

float AudioMixer::SoftLimit(float x) {
    constexpr float knee = 0.75f;
    if (!std::isfinite(x)) return 0.0f;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    // y / (1 + y) keeps rising for any sum (tanh would flatten ten loud sources to one value).
    const float y = (a - knee) / (1.0f - knee);
    const float bent = knee + (1.0f - knee) * (y / (1.0f + y));
    // For huge sums y / (1 + y) rounds to 1 in float, and the cap keeps the result below full
    // scale. An input of 1 gives y = 1 and so 0.875.
    return std::copysign(std::min(bent, 0.99999f), x);
}

float AudioMixer::DistanceGain(float d, float minD, float maxD, AudioRolloffMode mode) {
    minD = std::max(minD, 1e-4f);
    if (!(d > minD)) return 1.0f;
    if (!(maxD > minD) || d >= maxD) return 0.0f;
    if (mode == AudioRolloffMode::Logarithmic) {
        const float floor = minD / maxD;
        // With minD 1, maxD 10 and d 2 this is (0.5 - 0.1) / 0.9, about 0.44; the straight line
        // below gives 8 / 9.
        return std::clamp((minD / d - floor) / (1.0f - floor), 0.0f, 1.0f);
    }
    return std::clamp((maxD - d) / (maxD - minD), 0.0f, 1.0f);
}

std::vector<MixVoice> AudioMixer::VoicesOf(const std::vector<AudioSource*>& sources, bool listenerPaused,
                                           const Transform* listener) {
    const Vector3 ear = listener ? listener->position() : Vector3::zero();
    const Vector3 right = listener ? listener->right() : Vector3(1, 0, 0);
    std::vector<MixVoice> out;
    for (AudioSource* s : sources) {
        if (!s || s->isPaused()) continue;
        if (listenerPaused && !s->ignoreListenerPause) continue;
        float vol = s->effectiveVolume();
        float pan = std::clamp(s->panStereo, -1.0f, 1.0f);
        const float blend = Mathf::Clamp01(s->spatialBlend);
        if (blend > 0 && s->transform()) {
            const Vector3 to = s->transform()->position() - ear;
            const float d = to.magnitude();
            const float gain = DistanceGain(d, s->minDistance, s->maxDistance, s->rolloffMode);
            const float side = d > 1e-4f ? std::clamp(Vector3::Dot(to, right) / d, -1.0f, 1.0f) : 0.0f;
            vol *= (1.0f - blend) + blend * gain;
            pan = (1.0f - blend) * pan + blend * side;
        }
        if (s->clipSounding() && s->clip) {
            double stopAfter = -1.0;
            if (s->scheduledEndTime() >= 0.0)
                stopAfter = std::max(0.0, s->scheduledEndTime() - AudioSettings::dspTime());
            out.push_back({s->clip, s->time(), vol, s->pitch, s->loop, pan, stopAfter});
        }
        // One-shots share the source's volume, pan and pitch but do not loop, and they keep the
        // default of no scheduled end.
        for (const auto& shot : s->oneShots())
            out.push_back({shot.clip, shot.elapsed, vol * shot.volumeScale, s->pitch, false, pan});
    }
    return out;
}

}  // namespace engine
