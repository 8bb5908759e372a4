/*
 * Turns float samples into 16-bit little-endian PCM behind a 44-byte WAV header. Open checks the
 * format, creates the file and writes a header for zero frames; Write then puts its frames after
 * the earlier ones and has UpdateSizes rewrite the header from framesWritten_. Both seek before
 * writing, because they share one file position.
 */
#include "engine/present/WavFileAudioOutput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr long HEADER_BYTES = 44;

// Low byte first on any machine: 0x12345678 is stored as 78 56 34 12.
void Put32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}
}  // namespace

std::unique_ptr<WavFileAudioOutput> WavFileAudioOutput::Open(const std::string& path, MixFormat format,
                                                             std::string* error, double maxSeconds) {
    if (format.rate <= 0 || format.channels <= 0 || format.channels > 8) {
        if (error) *error = "no such sample format";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    // A negative limit becomes 0 frames; 600 seconds at 48000 Hz allow 28800000.
    const long long maxFrames = static_cast<long long>(std::max(0.0, maxSeconds) * format.rate);
    std::unique_ptr<WavFileAudioOutput> out(new WavFileAudioOutput(file, format, maxFrames));
    out->UpdateSizes();
    return out;
}

WavFileAudioOutput::WavFileAudioOutput(std::FILE* file, MixFormat format, long long maxFrames)
    : file_(file), format_(format), maxFrames_(maxFrames) {}

WavFileAudioOutput::~WavFileAudioOutput() {
    UpdateSizes();
    std::fclose(file_);
}

void WavFileAudioOutput::Write(const std::vector<float>& samples) {
    // Whole frames only: 7 stereo samples make 3 frames and the last sample is dropped.
    const long long frames = static_cast<long long>(samples.size()) / format_.channels;
    const long long room = std::clamp(maxFrames_ - framesWritten_, 0LL, frames);
    if (room <= 0) return;
    std::vector<unsigned char> pcm(static_cast<size_t>(room * format_.channels) * 2);
    for (size_t i = 0; i < pcm.size() / 2; ++i) {
        const float s = std::clamp(samples[i], -1.0f, 1.0f);
        // 1.0 becomes 32767 and -1.0 becomes -32767, so both signs scale alike; 0.5 becomes 16384.
        Put16(&pcm[i * 2], static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
    }
    // UpdateSizes leaves the position behind the header, so the end of the sound is found anew:
    // 100 stereo frames put it at 44 + 400 = 444.
    std::fseek(file_, HEADER_BYTES + framesWritten_ * format_.channels * 2, SEEK_SET);
    std::fwrite(pcm.data(), 1, pcm.size(), file_);
    framesWritten_ += room;
    UpdateSizes();
}

void WavFileAudioOutput::UpdateSizes() {
    const std::uint32_t data = static_cast<std::uint32_t>(framesWritten_ * format_.channels * 2);
    const std::uint16_t channels = static_cast<std::uint16_t>(format_.channels);
    const std::uint32_t rate = static_cast<std::uint32_t>(format_.rate);
    unsigned char h[HEADER_BYTES] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44: 400 bytes of
    // sound give 436.
    Put32(h + 4, 36 + data);
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // PCM
    Put16(h + 22, channels);
    Put32(h + 24, rate);
    Put32(h + 28, rate * channels * 2);
    Put16(h + 32, static_cast<std::uint16_t>(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, data);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fflush(file_);
}

}  // namespace engine
