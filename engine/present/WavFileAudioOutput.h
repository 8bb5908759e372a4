#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/present/AudioOutput.h"

namespace engine {

// The mixed sound written to a WAV file (16-bit PCM) instead of a device, so a run on a
// machine without a sound card can be listened to or checked. The header's sizes are brought
// up to date after every write, so the file is whole even when the run is killed. Past
// `maxSeconds` the sound is counted but no longer written.
class WavFileAudioOutput : public AudioOutput {
public:
    // The file made anew at `path`; null (with the reason) when it can't be.
    static std::unique_ptr<WavFileAudioOutput> Open(const std::string& path, MixFormat format,
                                                    std::string* error = nullptr, double maxSeconds = 600.0);
    ~WavFileAudioOutput() override;
    WavFileAudioOutput(const WavFileAudioOutput&) = delete;
    WavFileAudioOutput& operator=(const WavFileAudioOutput&) = delete;

    MixFormat format() const override { return format_; }
    void Write(const std::vector<float>& samples) override;
    long long framesWritten() const { return framesWritten_; }

private:
    WavFileAudioOutput(std::FILE* file, MixFormat format, long long maxFrames);
    void UpdateSizes();

    std::FILE* file_;
    MixFormat format_;
    long long maxFrames_;
    long long framesWritten_ = 0;
};

}  // namespace engine
