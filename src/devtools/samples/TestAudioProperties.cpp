/*
 * Listens to the microphone and sorts loud sounds into whistles and claps by length, peak bin and
 * spectrum shape. Start plays the recording through an audio source; OnAudioFilterRead thins the
 * samples into a fixed buffer, AnalyseBuffer joins consecutive loud buffers into one utterance,
 * and EndUtterance classifies it. Levels and counts reach the frame through atomics, the utterance
 * through a one-slot mailbox that full_ guards. Update empties the mailbox and refreshes the bars,
 * texts and spectrum strip.
 */
#include "devtools/samples/TestAudioProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TestAudioProperties);

// Copies the settings and the display references. Atomics can't be copied, and the target keeps
// its own recording state, buffers and counts.
TestAudioProperties& TestAudioProperties::operator=(const TestAudioProperties& o) {
    Behaviour::operator=(o);
    histFreq = o.histFreq;
    noiseDamping = o.noiseDamping;
    whist_dur = o.whist_dur;
    clap_dur = o.clap_dur;
    whistleStiffness = o.whistleStiffness;
    clapStiffness = o.clapStiffness;
    whistFreqRange = o.whistFreqRange;
    clapFreqRange = o.clapFreqRange;
    mute = o.mute;
    energyBar = o.energyBar;
    noiseBar = o.noiseBar;
    countsText = o.countsText;
    utteranceText = o.utteranceText;
    spectrumStrip = o.spectrumStrip;
    barScale = o.barScale;
    return *this;
}

void TestAudioProperties::Start() {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    const std::vector<std::string> names = engine::Microphone::devices();
    device_ = std::find(names.begin(), names.end(), kMicrophone) != names.end() ? kMicrophone : "";
    // Stored before playback begins, because the audio callback skips its analysis while the rate
    // is 0.
    sampleRate.store(engine::AudioSettings::outputSampleRate());
    engine::AudioClipPtr clip = engine::Microphone::Start(device_, true, 1, 22050);
    if (!clip) {
        engine::Debug::LogWarning("[TestAudioProperties] no microphone; the bench hears nothing");
        Show();
        return;
    }
    source->clip = clip;
    source->loop = true;
    source->Play();
    started_ = true;
    engine::Debug::Log("[TestAudioProperties] listening to " +
                       (device_.empty() ? std::string("the default microphone") : device_));
    Show();
}

void TestAudioProperties::OnDestroy() {
    if (started_ && engine::Microphone::IsRecording(device_)) engine::Microphone::End(device_);
}

void TestAudioProperties::OnAudioFilterRead(std::span<float> data, int channels) {
    const int rate = sampleRate.load();
    if (channels > 0 && rate > 0 && histFreq > 0) {
        const int frames = static_cast<int>(data.size()) / channels;
        // Each block reduced to histFreq samples a second, the first channel only.
        const int reduced = static_cast<int>(static_cast<int64_t>(frames) * histFreq / rate);
        for (int i = 0; i < reduced; ++i) {
            // Picks evenly spaced frames: at 48000 Hz and a histFreq of 8000, a block of 1024
            // frames gives 170 samples, and sample 1 comes from frame 6.
            const int frame = static_cast<int>(static_cast<int64_t>(frames) * i / reduced);
            buffer_[static_cast<size_t>(index_)] = data[static_cast<size_t>(frame) * static_cast<size_t>(channels)];
            // The index carries over between blocks, so one buffer may span several of them.
            if (++index_ == kBuffer) {
                index_ = 0;
                AnalyseBuffer();
            }
        }
    }
    // Silenced after the analysis, so a muted bench still hears.
    if (mute) std::fill(data.begin(), data.end(), 0.0f);
}

void TestAudioProperties::AnalyseBuffer() {
    float total = 0;
    for (float s : buffer_) total += std::fabs(s);
    const float e = total / kBuffer;
    // A running average that takes in this buffer before the test below. With damping 0.1 and a
    // noise of 0.01, the level must pass 0.0225 to be loud. A steady sound lifts the noise too: at
    // level 1.0 it counts as loud for six buffers, then ends. A damping from 0.5 to 1 lets nothing
    // through.
    noiseLevel_ = e * noiseDamping + noiseLevel_ * (1.0f - noiseDamping);
    energy_.store(e);
    noise_.store(noiseLevel_);
    if (e > 2.0f * noiseLevel_) {
        if (loudBuffers_ == 0) sum_.fill(0.0f);
        for (int k = 0; k < kBuffer; ++k)
            fft_[static_cast<size_t>(k)] = FFT::Complex(buffer_[static_cast<size_t>(k)], 0);
        FFT::compute2(fft_);
        for (int k = 0; k < kBuffer; ++k) sum_[static_cast<size_t>(k)] += fft_[static_cast<size_t>(k)].magnitude();
        ++loudBuffers_;
        return;
    }
    // The first quiet buffer closes the utterance. The count is cleared afterwards, because
    // EndUtterance takes the length from it.
    if (loudBuffers_ > 0) EndUtterance();
    loudBuffers_ = 0;
}

void TestAudioProperties::EndUtterance() {
    const auto peak = std::max_element(sum_.begin(), sum_.end());
    if (!(*peak > 0)) return;
    Utterance u;
    const float m = *peak;
    // A fraction of histFreq, not hertz: were kBuffer 128, bin 16 would give 0.125. The two
    // frequency ranges are compared with it, so they are fractions too.
    u.mode = static_cast<float>(peak - sum_.begin()) / kBuffer;
    float flat = 0, weight = 0, mean = 0;
    for (int k = 0; k < kBuffer; ++k) {
        const float v = sum_[static_cast<size_t>(k)] / m;
        u.spectrum[static_cast<size_t>(k)] = v;
        flat += 1.0f - v;
    }
    // Near 1 for a single sharp peak, 0 for a flat spectrum. Four bins of 4, 1, 1, 2 would scale
    // to 1, 0.25, 0.25, 0.5 and give 2 / 4 = 0.5.
    u.stiffness = flat / kBuffer;
    // The spread about the mean bin, over the lower half (a real signal's upper half mirrors it).
    for (int k = 0; k < kBuffer / 2; ++k) {
        weight += u.spectrum[static_cast<size_t>(k)];
        mean += u.spectrum[static_cast<size_t>(k)] * static_cast<float>(k);
    }
    mean = weight > 0 ? mean / weight : 0;
    float var = 0;
    for (int k = 0; k < kBuffer / 2; ++k) {
        const float d = static_cast<float>(k) - mean;
        var += u.spectrum[static_cast<size_t>(k)] * d * d;
    }
    u.spread = weight > 0 ? std::sqrt(var / weight) / kBuffer : 0;
    u.seconds = static_cast<float>(loudBuffers_) * kBuffer / static_cast<float>(histFreq);
    // The whistle is tested first, so a sound counts as at most one of the two; one that fits
    // neither still goes on to the display.
    if (u.seconds > whist_dur && u.stiffness > whistleStiffness && whistFreqRange.x <= u.mode &&
        u.mode <= whistFreqRange.y) {
        u.whistle = true;
        whistles_.fetch_add(1);
    } else if (u.seconds > clap_dur && u.stiffness < clapStiffness && clapFreqRange.x <= u.mode &&
               u.mode <= clapFreqRange.y) {
        u.clap = true;
        claps_.fetch_add(1);
    }
    // The frame has not taken the last one yet: this one is not shown (the counts have it).
    if (full_.load(std::memory_order_acquire)) return;
    // Written before full_ is released, so a frame that sees the flag sees the whole utterance.
    mailbox_ = u;
    full_.store(true, std::memory_order_release);
}

bool TestAudioProperties::TakeUtterance() {
    if (!full_.load(std::memory_order_acquire)) return false;
    // Copied out before the flag is cleared, since the next utterance may then overwrite the slot.
    last_ = mailbox_;
    haveLast_ = true;
    full_.store(false, std::memory_order_release);
    if (last_.whistle) engine::Debug::Log("[TestAudioProperties] whistle");
    if (last_.clap) engine::Debug::Log("[TestAudioProperties] clap");
    return true;
}

void TestAudioProperties::Update() {
    const bool took = TakeUtterance();
    Show();
    if (took && spectrumStrip) {
        // Two rows per bin, mirrored about the strip's middle: x across [-1, 1], height ± magnitude.
        auto mesh = spectrumStrip->sharedMesh ? spectrumStrip->sharedMesh : std::make_shared<engine::Mesh>();
        mesh->vertices.resize(2 * kBuffer);
        std::vector<int> tris;
        tris.reserve(6 * (kBuffer - 1));
        for (int k = 0; k < kBuffer; ++k) {
            const float x = -1.0f + 2.0f * static_cast<float>(k) / (kBuffer - 1);
            const float h = last_.spectrum[static_cast<size_t>(k)];
            mesh->vertices[static_cast<size_t>(2 * k)] = engine::Vector3(x, h, 0);
            mesh->vertices[static_cast<size_t>(2 * k + 1)] = engine::Vector3(x, -h, 0);
            // Two triangles join a bin to the next one; the last bin has no neighbour to join.
            if (k + 1 < kBuffer)
                tris.insert(tris.end(), {2 * k, 2 * k + 2, 2 * k + 1, 2 * k + 1, 2 * k + 2, 2 * k + 3});
        }
        mesh->SetTriangles(tris, 0);
        mesh->RecalculateBounds();
        spectrumStrip->sharedMesh = mesh;
    }
}

void TestAudioProperties::Show() {
    if (energyBar) energyBar->SetSizeDelta(engine::Vector2(std::min(1000.0f, energy() * barScale), 24));
    if (noiseBar) noiseBar->SetSizeDelta(engine::Vector2(std::min(1000.0f, noise() * barScale), 24));
    if (countsText) countsText->text = "whistles " + std::to_string(whistles()) + "   claps " + std::to_string(claps());
    if (utteranceText && haveLast_) {
        char line[128];
        std::snprintf(line, sizeof line, "mode %.3f   spread %.3f   stiffness %.3f", last_.mode, last_.spread,
                      last_.stiffness);
        utteranceText->text = line;
    }
}

}  // namespace vandoria
