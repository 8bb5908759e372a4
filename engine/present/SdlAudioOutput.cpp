/*
 * Plays interleaved stereo floats by pushing them into SDL's queue. Open starts the audio
 * subsystem if nobody has, and records the format the device really got, which callers must mix
 * to. Write then steers by the length of the queue: too long drops the block, too short pads it
 * with silence first.
 */
#include "engine/present/SdlAudioOutput.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(int rate, std::string* error) {
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        out->ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate > 0 ? rate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // With no callback in the spec, SDL takes sound through SDL_QueueAudio. Only the rate may
    // differ from the request, so it is read back from have.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (out->device_ == 0) {
        if (error) *error = SDL_GetError();
        return nullptr;  // the destructor gives the subsystem back
    }
    out->format_ = {have.freq, have.channels};
    return out;  // paused until primed
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Write(const std::vector<float>& samples) {
    if (!device_ || samples.empty()) return;
    const Uint32 bytesPerSecond = static_cast<Uint32>(format_.rate * format_.channels * sizeof(float));
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    // At 48000 Hz stereo a second is 384000 bytes, so blocks are dropped above about 57600 queued
    // bytes and padded below about 19200.
    if (queued > static_cast<Uint32>(bytesPerSecond * kMaxQueuedSeconds)) return;
    const Uint32 prime = static_cast<Uint32>(bytesPerSecond * kPrimeSeconds);
    if (queued < prime) {
        // Dividing and multiplying by the channel count rounds down to whole frames; an odd sample
        // would swap left and right.
        std::vector<float> silence((prime - queued) / sizeof(float) / format_.channels * format_.channels, 0.0f);
        if (!silence.empty())
            SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    if (!playing_) {
        SDL_PauseAudioDevice(device_, 0);
        playing_ = true;
    }
}

}  // namespace engine
