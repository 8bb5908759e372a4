/*
 * Turns microphone sound into clap, whistle and wrong-sound events. Start opens the microphone,
 * and Update plays its clip once recording has a position. The audio callback then thins each
 * block to recognitionFrequency and fills a frame, and AnalyseFrame adds up the spectra of a run
 * of loud frames and judges the run when a quiet frame ends it. The verdicts travel in three
 * atomic tallies, which HandOver drains on the main thread.
 */
#include "widgets/audio/DynamicAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicAudio);

// Written by hand because std::atomic members rule out the generated assignment. A new setting has
// to be added here, or copies keep its default.
DynamicAudio& DynamicAudio::operator=(const DynamicAudio& o) {
    Dynamic::operator=(o);
    clapCounter = o.clapCounter;
    whistleCounter = o.whistleCounter;
    muteMicrophone = o.muteMicrophone;
    noiseDamping = o.noiseDamping;
    minEnergy = o.minEnergy;
    clapMinDuration = o.clapMinDuration;
    whistleMinDuration = o.whistleMinDuration;
    whistleMaxStiffness = o.whistleMaxStiffness;
    clapMinStiffness = o.clapMinStiffness;
    clapFreqRange = o.clapFreqRange;
    whistleFreqRange = o.whistleFreqRange;
    listening.store(o.listening.load());
    recognitionFrequency = o.recognitionFrequency;
    onclap = o.onclap;
    onwhistle = o.onwhistle;
    onMicrophoneUnavailable = o.onMicrophoneUnavailable;
    return *this;
}

void DynamicAudio::onClap(std::function<void()> fn) {
    onclap = std::move(fn);
    // An empty function hides the counter. Listening() reads that same flag, so a hidden counter
    // gets neither rings nor counts.
    if (clapCounter) clapCounter->gameObject()->SetActive(static_cast<bool>(onclap));
}

void DynamicAudio::onWhistle(std::function<void()> fn) {
    onwhistle = std::move(fn);
    if (whistleCounter) whistleCounter->gameObject()->SetActive(static_cast<bool>(onwhistle));
}

void DynamicAudio::Start() {
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    // The named microphone exists on some devices only; elsewhere the default one listens.
    const std::vector<std::string> names = engine::Microphone::devices();
    device_ = std::find(names.begin(), names.end(), kMicrophone) != names.end() ? kMicrophone : "";
    engine::AudioClipPtr clip = engine::Microphone::Start(device_, true, 1, 22050);
    if (!clip) {
        Unavailable(names.empty() ? "no microphone" : "the microphone does not record");
        return;
    }
    audioSource->clip = clip;
    audioSource->loop = true;
    // Stays 0 until a microphone clip exists, and the audio callback analyses nothing while it is
    // 0.
    sampleRate = engine::AudioSettings::outputSampleRate();
    waiting_ = true;
    // Unscaled time keeps the wait at its real length when the game is paused or slowed.
    waitedSince_ = engine::Time::unscaledTime();
}

void DynamicAudio::Unavailable(const std::string& why) {
    // Cleared first so that Update does not report the same failure again on the next frame.
    waiting_ = false;
    listening.store(false);
    if (engine::Microphone::IsRecording(device_)) engine::Microphone::End(device_);
    engine::Debug::LogWarning("[DynamicAudio] " + why + "; not listening");
    if (onMicrophoneUnavailable) onMicrophoneUnavailable();
}

void DynamicAudio::Update() {
    if (waiting_) {
        if (engine::Microphone::GetPosition(device_) > 0) {
            waiting_ = false;
            audioSource->Play();
        } else if (engine::Time::unscaledTime() - waitedSince_ > kPositionWaitSeconds) {
            Unavailable("no sound from the microphone in " + std::to_string(static_cast<int>(kPositionWaitSeconds)) +
                        " s");
        }
    }
    HandOver();
}

void DynamicAudio::OnDestroy() {
    if (engine::Microphone::IsRecording(device_)) engine::Microphone::End(device_);
}

bool DynamicAudio::Listening(const engine::Ref<DynamicAudioInputCounter>& c) const {
    return c && c->gameObject()->activeSelf();
}

void DynamicAudio::HandOver() {
    const bool clapShown = Listening(clapCounter), whistleShown = Listening(whistleCounter);
    // Wrong sounds are shown only when no clap or whistle is pending; otherwise they wait for a
    // later frame. The exchange takes them all at once, so three wrong sounds give one red ring on
    // each shown counter.
    if (claps.load() == 0 && whistles.load() == 0 && wrong.load() > 0) {
        wrong.exchange(0);
        if (clapShown) clapCounter->Wrong();
        if (whistleShown) whistleCounter->Wrong();
    }
    // A clap is wrong for the whistle counter and the reverse, but when both are pending in the
    // same frame neither is marked wrong.
    if (whistleShown && claps.load() > 0 && whistles.load() == 0) whistleCounter->Wrong();
    if (clapShown && claps.load() == 0 && whistles.load() > 0) clapCounter->Wrong();
    // Only this thread takes events, so each one counted here is there to take.
    for (int n = claps.load(); n > 0; --n) {
        if (onclap) onclap();
        if (Listening(clapCounter)) clapCounter->Add();
        // Taking one at a time keeps a clap that the audio thread adds during the loop; storing 0
        // would lose it. It is handled next frame.
        claps.fetch_sub(1);
    }
    for (int n = whistles.load(); n > 0; --n) {
        if (onwhistle) onwhistle();
        if (Listening(whistleCounter)) whistleCounter->Add();
        whistles.fetch_sub(1);
    }
}

void DynamicAudio::OnAudioFilterRead(std::span<float> data, int channels) {
    if (channels > 0 && sampleRate > 0) {
        const int n = static_cast<int>(data.size());
        const int f = n / channels;
        // Samples to take from this block, rounded down: 1,024 frames at 48,000 Hz give 22050 /
        // 48000 * 1024 = 470. Sample i comes from frame 1024 * i / 470, so i = 1 reads frame 2,
        // first channel only. A result of 0 skips the loop and its division.
        const int b = static_cast<int>(static_cast<float>(recognitionFrequency) / static_cast<float>(sampleRate) *
                                       static_cast<float>(f));
        for (int i = 0; i < b; ++i) {
            const int frame = static_cast<int>((static_cast<int64_t>(f) * i) / b);
            buffer[sampleIndex] = data[static_cast<size_t>(frame) * channels];
            // A frame may span several blocks, so sampleIndex carries over. At 22,050 Hz a frame
            // lasts about 46 ms.
            if (++sampleIndex == kFrame) {
                sampleIndex = 0;
                AnalyseFrame();
            }
        }
    }
    // Silencing comes last because it overwrites the samples the loop has just read.
    if (muteMicrophone) std::fill(data.begin(), data.end(), 0.0f);
}

void DynamicAudio::AnalyseFrame() {
    if (!listening.load()) return;
    float sum = 0.0f;
    for (float s : buffer) {
        const float a = std::fabs(s);
        sum += a;
        currentMaxEnergy = std::max(currentMaxEnergy, a);
    }
    const float e = sum / kFrame;
    // A running average: with 0.001, each frame moves the noise level a thousandth of the way to
    // e. A frame is loud above twice that level.
    noiseMeasure = e * noiseDamping + noiseMeasure * (1.0f - noiseDamping);
    if (e > 2.0f * noiseMeasure) {
        if (freq.empty()) {
            freq.assign(kFrame, 0.0f);
            fft.assign(kFrame, FFT::Complex());
        }
        if (activeFrames == 0) std::fill(freq.begin(), freq.end(), 0.0f);
        for (int k = 0; k < kFrame; ++k) fft[k] = FFT::Complex(buffer[k], 0.0f);
        FFT::compute2(fft);
        // Bin k goes to entry 2k and odd entries stay 0, so a peak's index over kFrame is its
        // fraction of half the sampling rate. At 22,050 Hz, 0.1 means about 1,100 Hz.
        for (int k = 0; k < kFrame / 2; ++k) freq[2 * k] += fft[k].magnitude();
        ++activeFrames;
        return;
    }
    if (activeFrames > 0) {
        const auto peak = std::max_element(freq.begin(), freq.end());
        const float m = *peak;
        if (m > 0.0f) {
            mode = static_cast<float>(peak - freq.begin()) / kFrame;
            float total = 0.0f;
            for (float& v : freq) {
                v /= m;
                total += 1.0f - v;
            }
            // The mean gap below the peak. A single spike gives 1023/1024, about 0.999; a flat
            // spectrum gives 0.5, as the odd entries are 0. Whistles need a high value, claps a
            // lower one.
            stiffness = total / kFrame;
            std::fill(freq.begin(), freq.end(), 0.0f);
        }
        const float samples = static_cast<float>(activeFrames) * kFrame;
        // With the defaults a whistle needs more than 8,820 samples, so 9 frames, and a clap more
        // than 1,543.5, so 2. A single loud frame is ignored, and a long run that fails the
        // whistle test can still be a clap or a wrong sound.
        if (samples > whistleMinDuration * recognitionFrequency && stiffness > whistleMaxStiffness &&
            whistleFreqRange.x <= mode && mode <= whistleFreqRange.y) {
            whistles.fetch_add(1);
        } else if (samples > clapMinDuration * recognitionFrequency) {
            if (stiffness < clapMinStiffness && clapFreqRange.x <= mode && mode <= clapFreqRange.y)
                claps.fetch_add(1);
            else
                wrong.fetch_add(1);
        }
    }
    activeFrames = 0;
}

}  // namespace vandoria
