#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include "util/math/FFT.h"
#include "widgets/audio/DynamicAudioInputCounter.h"
#include "widgets/base/Dynamic.h"

namespace vandoria {

// Listens to the microphone and tells claps (short, broadband, low) from whistles (long,
// a nearly pure mid-high tone). The microphone plays through the object's audio source;
// its blocks arrive in the audio filter (the audio thread's side), are cut into frames of
// 1,024 samples at recognitionFrequency and judged there against a slowly adapting noise level.
// Recognised sounds are counted with atomics and handed to the main thread each frame,
// which calls onclap / onwhistle once per sound and moves the counters. No lock anywhere;
// nothing allocates after the first active frame.
class DynamicAudio : public Dynamic, public engine::AudioFilter {
public:
    static constexpr int kFrame = 1024;
    static constexpr const char* kMicrophone = "Built-in Microphone";
    // With no recording position this long after the start, the microphone is taken as gone.
    static constexpr float kPositionWaitSeconds = 2.0f;

    engine::Ref<DynamicAudioInputCounter> clapCounter;
    engine::Ref<DynamicAudioInputCounter> whistleCounter;
    bool muteMicrophone = true;
    float noiseDamping = 0.001f;
    float minEnergy = 0.5f;  // not read
    float clapMinDuration = 0.07f;
    float whistleMinDuration = 0.4f;
    float whistleMaxStiffness = 0.981f;
    float clapMinStiffness = 0.95f;
    engine::Vector2 clapFreqRange{0.007f, 0.1f};
    engine::Vector2 whistleFreqRange{0.065f, 0.3f};
    std::atomic<bool> listening{true};
    int sampleRate = 0;
    engine::Ref<engine::AudioSource> audioSource;
    int recognitionFrequency = 22050;
    std::vector<float> buffer = std::vector<float>(kFrame, 0.0f);
    std::vector<float> freq;
    std::vector<FFT::Complex> fft;
    float noiseMeasure = 0.0f;
    int activeFrames = 0;
    float currentMaxEnergy = 0.0f;
    std::atomic<int32_t> claps{0};
    std::atomic<int32_t> whistles{0};
    std::atomic<int32_t> wrong{0};
    int sampleIndex = 0;
    float stiffness = 0.0f;
    float mode = 0.0f;
    std::function<void()> onclap;
    std::function<void()> onwhistle;
    // Called once when there is no microphone (none, refused, or no position in time);
    // the detector has then stopped listening.
    std::function<void()> onMicrophoneUnavailable;

    DynamicAudio() {
        SetInfoDynamic(ContextEnvironments::D2, InputInteractions::Clap, ValidationCriterias::RightChoice);
    }
    // Copies the settings; the copy starts with no events, no spectrum and its own microphone.
    DynamicAudio& operator=(const DynamicAudio& o);

    // The callbacks; a counter's object is shown exactly while its callback is set.
    void onClap(std::function<void()> fn);
    void onWhistle(std::function<void()> fn);

    // Called before the first frame: starts the microphone into a looping 1 s clip for the
    // audio source, reads the output rate. Playback starts in Update once the microphone
    // has a position.
    void Start() override;
    // Called every frame on the main thread: starts playback when the microphone is ready,
    // then hands the recognised sounds over.
    void Update() override;
    // Called when the object goes: the microphone stops.
    void OnDestroy() override;

    // The audio thread: the microphone's mixed block, `channels` interleaved.
    void OnAudioFilterRead(std::span<float> data, int channels) override;
    // One whole frame in `buffer` (the audio thread).
    void AnalyseFrame();
    // The main thread's share of a frame: callbacks and counters for the pending sounds.
    void HandOver();

    // The device it records from ("" for the default one), once started.
    const std::string& device() const { return device_; }
    bool waitingForMicrophone() const { return waiting_; }

private:
    void Unavailable(const std::string& why);
    bool Listening(const engine::Ref<DynamicAudioInputCounter>& c) const;

    std::string device_;
    bool waiting_ = false;
    bool started_ = false;
    float waitedSince_ = 0.0f;
};

}  // namespace vandoria
