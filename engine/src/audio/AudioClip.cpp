/*
 * Stores a clip's samples as one flat array of floats, the channels of each frame side by side,
 * and copies ranges in and out of it. Offsets count frames, not floats. Create makes a silent clip
 * to be filled through SetData, while DecodeAudioClip builds one from WAV bytes.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/WavDecoder.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0 || channels <= 0 || frequency <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples = lengthSamples;
    clip->channels = channels;
    clip->frequency = frequency;
    // Divided as doubles because a float cannot hold every frame count above 16,777,216 exactly.
    clip->length = static_cast<float>(static_cast<double>(lengthSamples) / frequency);
    clip->data_.assign(static_cast<size_t>(lengthSamples) * channels, 0.0f);
    return clip;
}

bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (data_.empty() || channels <= 0 || offsetSamples < 0 || offsetSamples >= samples) return false;
    // With two channels, offset 100 starts at float 200. The copy ends with the shorter side, and
    // the rest of `data` keeps its old values.
    size_t from = static_cast<size_t>(offsetSamples) * channels;
    size_t n = std::min(data.size(), data_.size() - from);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), n, data.begin());
    return true;
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (data_.empty() || channels <= 0 || offsetSamples < 0 || offsetSamples >= samples) return false;
    size_t from = static_cast<size_t>(offsetSamples) * channels;
    // Samples that would run past the clip's end are dropped, not wrapped to its start.
    size_t n = std::min(data.size(), data_.size() - from);
    std::copy_n(data.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(from));
    return true;
}

AudioClipPtr DecodeAudioClip(const std::string& name, const std::string& bytes) {
    return WavDecoder::Decode(name, bytes);
}

}  // namespace engine
