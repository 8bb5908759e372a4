#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/present/AudioOutput.h"

namespace engine {

// The default sound device, fed by queueing (no audio thread of ours). It starts paused and
// plays once kPrimeSeconds are queued; whenever the queue runs below that (a long frame), the
// frame's sound goes after enough silence to fill it again, so the device never runs dry
// mid-sound. Keeps at most kMaxQueuedSeconds queued, dropping what comes beyond, so a slow
// frame never builds latency.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr float kMaxQueuedSeconds = 0.15f;
    static constexpr float kPrimeSeconds = 0.05f;
    // Null with the reason in `error` when no device opens (the caller falls back to silence).
    static std::unique_ptr<SdlAudioOutput> Open(int rate, std::string* error = nullptr);
    ~SdlAudioOutput() override;

    MixFormat format() const override { return format_; }
    void Write(const std::vector<float>& samples) override;

private:
    SdlAudioOutput() = default;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    bool playing_ = false;
    MixFormat format_;
};

}  // namespace engine
