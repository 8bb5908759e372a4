#pragma once
// The voice clips of a lifelike pet, in the template's order.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vandoria {

class SoundsHandler : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> sounds;

    // The first clip named `name`; empty entries are skipped (and logged).
    engine::AudioClipPtr GetSound(const std::string& name) const;
    // The clip at `num` (the caller keeps it in range); none for an empty list.
    engine::AudioClipPtr GetSound(int num) const;
    engine::AudioClipPtr GetRandomSound() const;
    // The clip named after an animation clip, else the first one when asked.
    engine::AudioClipPtr GetSoundByAnimation(const std::string& animationClipName, bool returnDefaultOnNotFound) const;
};

}  // namespace vandoria
