/*
 * Passes the sound of sources that carry filter components through those filters, in blocks of
 * fixed size, as game time goes by. Run keeps an entry for each such source, adds the frame's time
 * to it and, for every full block due, has MixBlock render the clip into a shared buffer that the
 * filters then change in turn. If heard sound is being kept, the finished blocks pile up in the
 * entry until TakeHeard removes them.
 */
#include "engine/audio/AudioFilterService.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioService.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The most filtered sound kept per source: at 48000 Hz in stereo, 48,000 floats.
constexpr double kHeardSeconds = 0.5;
}

AudioFilterService& AudioFilterService::Get() { return Player::Current().Service<AudioFilterService>(); }

// Component order is the order in which the filters run. A disabled Behaviour is left out; a
// filter that is no Behaviour has no such switch and is taken as it is.
std::vector<AudioFilter*> AudioFilterService::FiltersOf(const AudioSource& source) {
    std::vector<AudioFilter*> out;
    GameObject* go = source.gameObject();
    if (!go) return out;
    for (const auto& c : go->components()) {
        auto* filter = dynamic_cast<AudioFilter*>(c.get());
        if (!filter) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
        out.push_back(filter);
    }
    return out;
}

// Both tests are needed: the key is a bare address, which a new source could reuse after the old
// one has gone, so a match also needs the reference to be live.
AudioFilterService::Entry* AudioFilterService::Find(const AudioSource* source) {
    for (Entry& e : entries_)
        if (e.key == source && e.source) return &e;
    return nullptr;
}

bool AudioFilterService::Filtered(const AudioSource* source) const {
    for (const Entry& e : entries_)
        if (e.key == source && e.source) return true;
    return false;
}

// `start` is in seconds of the clip. The output stays silent when a count is not positive or the
// clip holds fewer samples than its counts claim.
void AudioFilterService::MixBlock(const AudioSource& s, double start, int rate, int channels, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const AudioClip* c = s.clip.get();
    if (!c || c->frequency <= 0 || c->channels <= 0 || c->samples <= 0 || rate <= 0 || channels <= 0) return;
    const auto& data = c->data();
    if (data.size() < static_cast<size_t>(c->samples) * c->channels) return;
    const float gain = s.effectiveVolume();
    const long n = c->samples;
    auto at = [&](long f, int ch) -> float {
        // The second modulo brings negative frames into range: with n = 4, frame -1 gives (-1 + 4)
        // % 4 = 3.
        if (s.loop) f = ((f % n) + n) % n;
        if (f < 0 || f >= n) return 0.0f;
        // Output channels the clip lacks repeat its last one, so a mono clip fills both sides of a
        // stereo output.
        return data[static_cast<size_t>(f) * c->channels + std::min(ch, c->channels - 1)];
    };
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz moves 0.5 each time,
    // so every second output frame is a blend of two neighbours. A negative pitch gives the same
    // step as a positive one.
    const double step = std::fabs(s.pitch) * c->frequency / rate;
    double pos = start * c->frequency;
    const size_t frames = out.size() / channels;
    for (size_t i = 0; i < frames; ++i, pos += step) {
        const long f0 = static_cast<long>(std::floor(pos));
        const float t = static_cast<float>(pos - static_cast<double>(f0));
        for (int ch = 0; ch < channels; ++ch) {
            const float a = at(f0, ch);
            const float v = t == 0.0f ? a : a + (at(f0 + 1, ch) - a) * t;
            out[i * channels + ch] = v * gain;
        }
    }
}

void AudioFilterService::Run(const std::vector<Ref<AudioSource>>& sources, float dt) {
    // Mark and sweep: entries not marked again in this pass are erased at the end.
    for (Entry& e : entries_) e.seen = false;
    const AudioService& audio = AudioService::Get();
    const int rate = audio.outputSampleRate, channels = audio.outputChannels;
    for (const auto& ref : sources) {
        AudioSource* s = ref.get();
        if (!s || !s->clipSounding() || !s->clip) continue;
        if (audio.listenerPaused && !s->ignoreListenerPause) continue;
        std::vector<AudioFilter*> filters = FiltersOf(*s);
        if (filters.empty()) continue;
        Entry* e = Find(s);
        if (!e) {
            // Blocks start where the source stands the first frame it sounds filtered.
            entries_.push_back(Entry{Ref<AudioSource>(s), s, s->time(), 0, false, true, {}});
            // No block is due yet; time starts to add up for this entry in the next pass.
            continue;
        }
        e->seen = true;
        e->pending += static_cast<double>(dt) * std::fabs(s->pitch);
        // Both this and `pending` count seconds of the clip, not of the output, so the pitch
        // scales both. A block of 1000 frames at 50000 Hz and pitch 2 would use up 0.04 s of the
        // clip.
        const double blockSeconds = static_cast<double>(AudioFilter::kBlockFrames) * std::fabs(s->pitch) / rate;
        // A pitch of 0 makes the block length 0, and the loop below would never end. Written this
        // way, the test also stops a NaN.
        if (!(blockSeconds > 0)) continue;
        block_.resize(static_cast<size_t>(AudioFilter::kBlockFrames) * channels);
        // Only whole blocks are run; a long frame may run several, and the remainder waits in
        // `pending`.
        while (e->pending >= blockSeconds) {
            MixBlock(*s, e->cursor, rate, channels, block_);
            for (AudioFilter* f : filters) f->OnAudioFilterRead(std::span<float>(block_), channels);
            ++blocksRun;
            e->pending -= blockSeconds;
            e->cursor += blockSeconds;
            if (s->loop && s->clip->length > 0) e->cursor = std::fmod(e->cursor, static_cast<double>(s->clip->length));
            if (keepHeard_) {
                e->heard.insert(e->heard.end(), block_.begin(), block_.end());
                const size_t cap = static_cast<size_t>(kHeardSeconds * rate) * channels;
                // The oldest samples go first, so a reader that falls behind loses old sound, not
                // new.
                if (e->heard.size() > cap) e->heard.erase(e->heard.begin(), e->heard.end() - cap);
            }
        }
    }
    // A source that stopped sounding starts over at its position when it sounds again.
    std::erase_if(entries_, [](const Entry& e) { return !e.seen || !e.source; });
}

std::vector<float> AudioFilterService::TakeHeard(const AudioSource* source, int frames) {
    std::vector<float> out;
    Entry* e = Find(source);
    if (!e || frames <= 0) return out;
    const int channels = AudioService::Get().outputChannels;
    const size_t want = static_cast<size_t>(frames) * channels;
    // Blocks arrive in lumps, so nothing is handed out until one block more than the request is
    // stored. From then on the entry stays primed, and a shortage is filled with zeros instead of
    // giving an empty result.
    if (!e->primed && e->heard.size() >= static_cast<size_t>(AudioFilter::kBlockFrames) * channels + want)
        e->primed = true;
    if (!e->primed) return out;
    out.assign(want, 0.0f);
    const size_t n = std::min(want, e->heard.size());
    std::copy(e->heard.begin(), e->heard.begin() + static_cast<long>(n), out.begin());
    e->heard.erase(e->heard.begin(), e->heard.begin() + static_cast<long>(n));
    return out;
}

}  // namespace engine
