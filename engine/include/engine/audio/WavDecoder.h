#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads RIFF/WAVE files: the "fmt " and "data" chunks, other chunks skipped.
class WavDecoder {
public:
    static AudioClipPtr Decode(const std::string& name, const std::string& bytes);
};

}  // namespace engine
