/*
 * Implements the sources a recording can read from: one that refuses to open, and one that
 * delivers stored sound at whatever rate the recording asks for. Open must succeed before Read
 * gives samples. Read walks through the source at its own rate and asks SampleAt for single
 * samples, which ClipMicrophone answers from a clip mixed down to mono.
 */
#include "engine/audio/MicrophoneCapture.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

bool NoMicrophone::Open(const std::string&, int, std::string* error) {
    if (error) *error = "no microphone";
    return false;
}

bool ResampledCapture::Open(const std::string& device, int rate, std::string* error) {
    if (device != deviceName) {
        if (error) *error = "no device named '" + device + "'";
        return false;
    }
    if (denied) {
        if (error) *error = "permission to record refused";
        return false;
    }
    if (rate <= 0) {
        if (error) *error = "no rate to record at";
        return false;
    }
    // Reached only after all checks pass; a refused call leaves an earlier open state as it was.
    // Each successful one starts the source from its beginning.
    open_ = true;
    rate_ = rate;
    position_ = 0;
    return true;
}

void ResampledCapture::Read(std::vector<float>& out, int wanted) {
    if (!open_ || wanted <= 0) return;
    // A source without a rate of its own is read one sample per output sample. Otherwise the step
    // is the ratio: 48000 Hz into 16000 Hz gives 3, taking every third sample.
    const int from = sourceRate() > 0 ? sourceRate() : rate_;
    const double step = static_cast<double>(from) / rate_;
    for (int i = 0; i < wanted; ++i, position_ += step) {
        const double f = std::floor(position_);
        const auto i0 = static_cast<int64_t>(f);
        const float t = static_cast<float>(position_ - f);
        const float a = SampleAt(i0);
        // Blends the two neighbours by the fraction: at position 2.25, three quarters of sample 2
        // and one quarter of sample 3.
        out.push_back(t == 0.0f ? a : a + (SampleAt(i0 + 1) - a) * t);
    }
}

float ClipMicrophone::SampleAt(int64_t index) const {
    if (!clip_ || clip_->samples <= 0 || clip_->channels <= 0) return 0.0f;
    const int64_t n = clip_->samples;
    // When looping, the index wraps into the clip, and Read's blend at the last sample uses the
    // first one. Otherwise everything past the end is silence.
    if (loop_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return 0.0f;
    const auto& data = clip_->data();
    const size_t base = static_cast<size_t>(index) * clip_->channels;
    if (base + clip_->channels > data.size()) return 0.0f;
    float sum = 0.0f;
    for (int c = 0; c < clip_->channels; ++c) sum += data[base + c];
    // The mean rather than the sum, so the mix is no louder than its loudest channel: 0.5 and -0.1
    // give 0.2.
    return sum / clip_->channels;
}

std::unique_ptr<ClipMicrophone> ClipMicrophone::FromWavFile(const std::string& path, bool loop, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    AudioClipPtr clip = DecodeAudioClip(path, bytes.str());
    // A file that decodes but holds no samples is refused as well, so a returned microphone has
    // sound to give.
    if (!clip || clip->samples <= 0) {
        if (error) *error = path + " is no WAV file with sound";
        return nullptr;
    }
    return std::make_unique<ClipMicrophone>(std::move(clip), loop);
}

}  // namespace engine
