/*
 * Records mono floats from an SDL device into a ring and hands them out at the rate asked for.
 * SDL's thread runs OnCapture, which only pushes into ring_; Read pops on the caller's side and
 * owns the resampling state. Open must finish preparing the ring before the device is unpaused,
 * and Close stops the thread before the ring can be replaced.
 */
#include "engine/present/SdlMicrophoneCapture.h"

#include <SDL.h>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"

namespace engine {

void SdlMicrophoneCapture::InstallUnlessSet() {
    if (Microphone::HasCapture()) return;
    Microphone::SetCapture(std::make_unique<SdlMicrophoneCapture>());
}

SdlMicrophoneCapture::SdlMicrophoneCapture() {
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        // Already running, so someone else ends it; ownsSubsystem_ stays false and the destructor
        // leaves it alone.
        audioReady_ = true;
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        audioReady_ = ownsSubsystem_ = true;
    } else {
        Debug::LogWarning(std::string("[mic] no sound system: ") + SDL_GetError());
    }
}

SdlMicrophoneCapture::~SdlMicrophoneCapture() {
    Close();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlMicrophoneCapture::Devices() const {
    std::vector<std::string> out;
    if (!audioReady_) return out;
    // The argument 1 asks for recording devices. SDL may answer -1 when it cannot list them, and
    // the loop then does not run.
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
}

bool SdlMicrophoneCapture::Open(const std::string& device, int rate, std::string* error) {
    // An earlier device is closed first, so a failed Open leaves none open.
    Close();
    if (!audioReady_ || rate <= 0) {
        if (error) *error = "no sound system";
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlMicrophoneCapture::OnCapture;
    want.userdata = this;
    // The device may keep its own rate; it is resampled on reading.
    device_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        if (error) *error = SDL_GetError();  // refused, or gone
        return false;
    }
    rate_ = rate;
    deviceRate_ = have.freq;
    ring_ = std::make_unique<SampleRing>(static_cast<size_t>(deviceRate_) * kRingSeconds);
    // As large as the ring, so one Pop can empty it and Read never has to grow the buffer.
    popped_.assign(ring_->capacity(), 0.0f);
    previous_ = 0.0f;
    position_ = 0.0;
    // SDL opens devices paused. Starting comes last because OnCapture uses ring_ at once.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlMicrophoneCapture::OnCapture(void* self, std::uint8_t* stream, int length) {
    auto* me = static_cast<SdlMicrophoneCapture*>(self);
    // The length is in bytes: 2048 bytes are 512 samples.
    me->ring_->Push(reinterpret_cast<const float*>(stream), static_cast<size_t>(length) / sizeof(float));
}

void SdlMicrophoneCapture::Read(std::vector<float>& out, int) {
    // After Close nothing more is read, even if samples still wait in the ring.
    if (!device_) return;
    const size_t n = ring_->Pop(popped_.data(), popped_.size());
    if (n == 0) return;
    if (deviceRate_ == rate_) {
        out.insert(out.end(), popped_.begin(), popped_.begin() + static_cast<long>(n));
        return;
    }
    // Sample k of this read is popped_[k - 1], with previous_ at k = 0.
    const double step = static_cast<double>(deviceRate_) / rate_;
    auto at = [&](size_t k) { return k == 0 ? previous_ : popped_[k - 1]; };
    // An output needs both neighbours, and at(k + 1) reads popped_[k], so k must stay below n.
    while (position_ + 1.0 <= static_cast<double>(n)) {
        const auto k = static_cast<size_t>(std::floor(position_));
        const float t = static_cast<float>(position_ - static_cast<double>(k));
        // At position 2.25, neighbours 0.4 and 0.8 give 0.4 + 0.4 * 0.25 = 0.5.
        out.push_back(at(k) + (at(k + 1) - at(k)) * t);
        position_ += step;
    }
    position_ -= static_cast<double>(n);
    previous_ = popped_[n - 1];
}

void SdlMicrophoneCapture::Close() {
    // Closing waits for the capture thread, so the ring outlives every write.
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace engine
