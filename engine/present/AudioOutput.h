#pragma once
#include <vector>

#include "engine/present/AudioMixer.h"

namespace engine {

// Where mixed sound goes: a device, or nowhere at the same pace.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual MixFormat format() const = 0;
    // Takes interleaved frames in format().
    virtual void Write(const std::vector<float>& samples) = 0;
};

// Drops the sound but counts it, so a run without a device keeps the same timing.
class NullAudioOutput : public AudioOutput {
public:
    explicit NullAudioOutput(MixFormat f = {}) : format_(f) {}
    MixFormat format() const override { return format_; }
    void Write(const std::vector<float>& samples) override {
        framesWritten += static_cast<long long>(samples.size()) / (format_.channels > 0 ? format_.channels : 1);
    }
    long long framesWritten = 0;

private:
    MixFormat format_;
};

}  // namespace engine
