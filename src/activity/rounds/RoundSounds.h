#pragma once
// Sounds every round game plays the same way: a clip on a source, and the host's next
// congratulation on the companion's voice with its text on the banner.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace vandoria {

class UICompanionMessage;

// Plays `clip` on `source` from the start and gives its length; a missing clip or source
// logs "<code> NULL what" and counts as silent (0).
float PlayRoundClip(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& code,
                    const std::string& what);

// Moves the host to its next congratulation and plays it on the companion's voice, its text
// shown on `banner` (may be null). Gives the clip played, or null when there is none.
engine::AudioClipPtr PlayNextCongrat(UICompanionMessage* banner);

}  // namespace vandoria
