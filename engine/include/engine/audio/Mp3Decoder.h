#pragma once
// MP3 bytes to a clip, by libmpg123 (16-bit output, any rate and channel count the stream
// has). The bytes come from outside (a download, a cache file): the stream must keep one
// rate and channel count, and the decoded length is bounded.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mp3Decoder {
public:
    // Most sample values (all channels) a decoded clip may hold: ten minutes of 48 kHz stereo.
    static constexpr long long MAX_VALUES = 48000LL * 2 * 600;

    // The clip of an MP3 stream; null with the reason in `error` when the bytes are not one,
    // change format midway, hold no audio or decode past MAX_VALUES.
    static AudioClipPtr Decode(const std::string& name, const std::string& bytes, std::string* error = nullptr);
};

}  // namespace engine
