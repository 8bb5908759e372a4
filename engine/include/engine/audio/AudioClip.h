#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound: its facts and, when loaded, its samples (interleaved, -1..1). Clips are shared
// by pointer (AudioClipPtr); nothing is ever played aloud.
class AudioClip {
public:
    std::string name;
    float length = 0.0f;  // seconds: samples / frequency
    int frequency = 0;    // samples per second per channel
    int channels = 0;
    int samples = 0;  // sample frames (one value per channel each)
    AudioDataLoadState loadState = AudioDataLoadState::Loaded;

    // An empty clip of `lengthSamples` frames (silence).
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);

    // Copies frames from `offsetSamples` on into `data` (as many as fit, interleaved); the
    // rest of `data` is left alone. False when the clip holds no samples or the offset is out.
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    // Writes interleaved values from frame `offsetSamples` on (as many as fit).
    bool SetData(const std::vector<float>& data, int offsetSamples);
    const std::vector<float>& data() const { return data_; }

private:
    friend class WavDecoder;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// A clip from the bytes of a WAV file (PCM 8, 16, 24 or 32-bit, or 32-bit float); null when
// the bytes are not a WAV file this reads.
AudioClipPtr DecodeAudioClip(const std::string& name, const std::string& bytes);

}  // namespace engine
