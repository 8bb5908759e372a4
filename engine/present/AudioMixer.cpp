#include "engine/present/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

// The clip's value at fractional frame `pos` on channel `ch` (linear between frames).
float SampleAt(const AudioClip& clip, double pos, int ch, bool loop) {
    const auto& data = clip.data();
    const int n = clip.samples, cc = clip.channels;
    auto at = [&](long f) -> float {
        if (loop) f = ((f % n) + n) % n;
        if (f < 0 || f >= n) return 0.0f;
        return data[static_cast<size_t>(f) * cc + ch];
    };
    const long f0 = static_cast<long>(std::floor(pos));
    const float t = static_cast<float>(pos - static_cast<double>(f0));
    const float a = at(f0);
    return t == 0.0f ? a : a + (at(f0 + 1) - a) * t;
}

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
        const double step = std::fabs(v.pitch) * c.frequency / format.rate;
        double pos = v.start * c.frequency;
        if (v.loop) pos = std::fmod(pos, static_cast<double>(c.samples));
        for (int i = 0; i < frames; ++i, pos += step) {
            if (!v.loop && pos >= c.samples) break;
            for (int ch = 0; ch < oc; ++ch) {
                float s;
                if (c.channels == 1)
                    s = SampleAt(c, pos, 0, v.loop);
                else if (oc == 1)
                    s = (SampleAt(c, pos, 0, v.loop) + SampleAt(c, pos, 1, v.loop)) * 0.5f;
                else
                    s = SampleAt(c, pos, std::min(ch, c.channels - 1), v.loop);
                out[static_cast<size_t>(i) * oc + ch] += s * v.volume;
            }
        }
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

std::vector<MixVoice> AudioMixer::VoicesOf(const std::vector<AudioSource*>& sources, bool listenerPaused) {
    std::vector<MixVoice> out;
    for (AudioSource* s : sources) {
        if (!s || s->isPaused()) continue;
        if (listenerPaused && !s->ignoreListenerPause) continue;
        const float vol = s->effectiveVolume();
        if (s->clipSounding() && s->clip) out.push_back({s->clip, s->time(), vol, s->pitch, s->loop});
        for (const auto& shot : s->oneShots())
            out.push_back({shot.clip, shot.elapsed, vol * shot.volumeScale, s->pitch, false});
    }
    return out;
}

}  // namespace engine
