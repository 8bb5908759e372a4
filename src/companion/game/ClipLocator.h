#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace vandoria {

// A game's finder of its own audio clips by name (its asset locator, which searches the
// game's locations in order). Implementations log their own misses unless `hideErrors`.
class ClipLocator {
public:
    virtual ~ClipLocator() = default;
    virtual engine::AudioClipPtr GetAudioClip(const std::string& name, bool hideErrors) = 0;
};

}  // namespace vandoria
