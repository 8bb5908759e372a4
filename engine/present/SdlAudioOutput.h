#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/present/AudioOutput.h"

namespace engine {

// The default sound device, fed by queueing (no audio thread of ours). Keeps at most
// kMaxQueuedSeconds queued, dropping what comes beyond, so a slow frame never builds latency.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr float kMaxQueuedSeconds = 0.15f;
    // Null with the reason in `error` when no device opens (the caller falls back to silence).
    static std::unique_ptr<SdlAudioOutput> Open(int rate, std::string* error = nullptr);
    ~SdlAudioOutput() override;

    MixFormat format() const override { return format_; }
    void Write(const std::vector<float>& samples) override;

private:
    SdlAudioOutput() = default;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    MixFormat format_;
};

}  // namespace engine
