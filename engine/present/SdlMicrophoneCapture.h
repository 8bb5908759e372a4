#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneCapture.h"
#include "engine/audio/SampleRing.h"

namespace engine {

// The desktop's recording devices through SDL2. SDL's capture thread writes each buffer
// into a lock-free single-producer ring; the microphone service reads it on the main thread
// once a frame, resampled from the device's rate to the recording rate.
class SdlMicrophoneCapture : public MicrophoneCapture {
public:
    // Seconds the ring holds at the device's rate; what comes beyond while nobody reads is lost.
    static constexpr int kRingSeconds = 2;
    // Makes it the current player's capture unless the game set one (a file, none).
    static void InstallUnlessSet();

    SdlMicrophoneCapture();
    ~SdlMicrophoneCapture() override;

    std::vector<std::string> Devices() const override;
    bool Open(const std::string& device, int rate, std::string* error) override;
    void Read(std::vector<float>& out, int wanted) override;
    void Close() override;

    // SDL's capture thread.
    static void OnCapture(void* self, std::uint8_t* stream, int length);

private:
    bool audioReady_ = false;
    bool ownsSubsystem_ = false;
    std::uint32_t device_ = 0;
    int rate_ = 0, deviceRate_ = 0;
    std::unique_ptr<SampleRing> ring_;
    std::vector<float> popped_;
    // Linear resampling across reads: the last sample read and where the next output falls.
    float previous_ = 0.0f;
    double position_ = 0.0;
};

}  // namespace engine
