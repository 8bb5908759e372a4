#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where the microphone's sound comes from: a device on the desktop, a file or a function in
// a headless run. The microphone service opens it at the rate it records at and reads mono
// samples at that rate once per frame, asking for as many as the frame's game time covers.
class MicrophoneCapture {
public:
    virtual ~MicrophoneCapture() = default;
    // The names of the devices it offers; the first is the default one.
    virtual std::vector<std::string> Devices() const = 0;
    // Opens `device` (a name from Devices()) for mono samples at `rate`; false with the
    // reason in `error` when it cannot (no permission, the device went away).
    virtual bool Open(const std::string& device, int rate, std::string* error) = 0;
    // Appends the samples that came since the last read: `wanted` for a source fed in game
    // time, what arrived for a device.
    virtual void Read(std::vector<float>& out, int wanted) = 0;
    virtual void Close() = 0;
};

// No microphone at all: no device.
class NoMicrophone : public MicrophoneCapture {
public:
    std::vector<std::string> Devices() const override { return {}; }
    bool Open(const std::string&, int, std::string* error) override;
    void Read(std::vector<float>&, int) override {}
    void Close() override {}
};

// Takes mono samples at its own rate (or, when 0, at the rate it is opened at) and gives them
// resampled linearly to the recording rate.
class ResampledCapture : public MicrophoneCapture {
public:
    std::vector<std::string> Devices() const override { return {deviceName}; }
    bool Open(const std::string& device, int rate, std::string* error) override;
    void Read(std::vector<float>& out, int wanted) override;
    void Close() override { open_ = false; }

    std::string deviceName = "Microphone";
    // Opening fails as if the person refused the permission.
    bool denied = false;

protected:
    // The source's sample at `index` (at sourceRate()).
    virtual float SampleAt(int64_t index) const = 0;
    virtual int sourceRate() const = 0;

private:
    bool open_ = false;
    int rate_ = 0;
    double position_ = 0;  // in source samples
};

// A function of the sample index, at `rate` samples a second (0: the recording rate).
class SyntheticMicrophone : public ResampledCapture {
public:
    explicit SyntheticMicrophone(std::function<float(int64_t)> fn, int rate = 0) : fn_(std::move(fn)), rate_(rate) {}

protected:
    float SampleAt(int64_t index) const override { return fn_ ? fn_(index) : 0.0f; }
    int sourceRate() const override { return rate_; }

private:
    std::function<float(int64_t)> fn_;
    int rate_;
};

// A clip (a WAV file), its channels averaged, looped or once and then silence.
class ClipMicrophone : public ResampledCapture {
public:
    ClipMicrophone(AudioClipPtr clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}
    // From a WAV file; null with the reason when it is missing or no WAV this reads.
    static std::unique_ptr<ClipMicrophone> FromWavFile(const std::string& path, bool loop, std::string* error);

protected:
    float SampleAt(int64_t index) const override;
    int sourceRate() const override { return clip_ ? clip_->frequency : 0; }

private:
    AudioClipPtr clip_;
    bool loop_;
};

}  // namespace engine
