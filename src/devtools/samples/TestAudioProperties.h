#pragma once
#include <array>
#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "util/math/FFT.h"

namespace vandoria {

// A bench for clap and whistle detection. The microphone loops through the object's audio
// source; its blocks arrive in the audio filter (the audio thread), are reduced to `histFreq`
// samples a second and analysed every 1,024 of them. Loud buffers (energy above twice the
// noise level) sum their spectrum into an utterance; when it ends, its spectrum scaled to
// its peak gives `mode` (peak bin / bin count), spread and `stiffness` (mean of 1 - scaled
// magnitude: low for a flat spectrum, high for a pure tone), and it counts as a whistle or a
// clap. Energy, noise and counts are atomics; each finished utterance is handed to the main
// thread through a one-slot mailbox (the audio thread fills it only when the main thread has
// emptied it), so no lock is taken and the frame reads whole results only.
class TestAudioProperties : public engine::Behaviour, public engine::AudioFilter {
public:
    static constexpr int kBuffer = 1024;
    static constexpr const char* kMicrophone = "Built-in Microphone";

    // One finished utterance.
    struct Utterance {
        float mode = 0, spread = 0, stiffness = 0;
        float seconds = 0;
        bool whistle = false, clap = false;
        std::array<float, kBuffer> spectrum{};  // scaled to its peak
    };

    int histFreq = 22050;
    float noiseDamping = 0.1f;
    float whist_dur = 0.2f;
    float clap_dur = 0.04f;
    float whistleStiffness = 0.981f;
    float clapStiffness = 0.94f;
    engine::Vector2 whistFreqRange{0.05f, 0.3f};
    engine::Vector2 clapFreqRange{0.0f, 0.1f};
    bool mute = true;
    // The rate of the blocks the filter gets; the output's, read at start.
    std::atomic<int> sampleRate{0};

    // The display (each optional): bars of the energy and the noise, the counts, the last
    // utterance, and its spectrum as a mirrored strip.
    engine::Ref<engine::RectTransform> energyBar, noiseBar;
    engine::Ref<engine::Text> countsText, utteranceText;
    engine::Ref<engine::MeshFilter> spectrumStrip;
    float barScale = 4000.0f;  // pixels per unit of energy

    TestAudioProperties() = default;
    // Copies the settings and the display; the copy starts with no counts and no spectrum.
    TestAudioProperties& operator=(const TestAudioProperties& o);

    // Called before the first frame: the microphone ("Built-in Microphone", else the
    // default one) into a looping 1 s clip at 22050 Hz, played through the source.
    void Start() override;
    // Called every frame: takes a finished utterance and shows the state.
    void Update() override;
    void OnDestroy() override;

    // The audio thread: the microphone's block, `channels` interleaved.
    void OnAudioFilterRead(std::span<float> data, int channels) override;

    // The main thread's view.
    int whistles() const { return whistles_.load(); }
    int claps() const { return claps_.load(); }
    float energy() const { return energy_.load(); }
    float noise() const { return noise_.load(); }
    // The last utterance the frame took; null before the first.
    const Utterance* last() const { return haveLast_ ? &last_ : nullptr; }
    // Takes a finished utterance when one waits (Update calls it); true when it took one.
    bool TakeUtterance();

    const std::string& device() const { return device_; }

private:
    void AnalyseBuffer();
    void EndUtterance();
    void Show();

    // Audio thread only.
    std::array<float, kBuffer> buffer_{};
    std::vector<FFT::Complex> fft_ = std::vector<FFT::Complex>(kBuffer);
    std::array<float, kBuffer> sum_{};
    int index_ = 0;
    int loudBuffers_ = 0;
    float noiseLevel_ = 0;
    // Shared.
    std::atomic<float> energy_{0}, noise_{0};
    std::atomic<int> whistles_{0}, claps_{0};
    Utterance mailbox_;              // written by the audio thread while `full_` is false
    std::atomic<bool> full_{false};  // the mailbox holds an utterance the frame has not taken
    // Main thread only.
    Utterance last_;
    bool haveLast_ = false;
    std::string device_;
    bool started_ = false;
};

}  // namespace vandoria
