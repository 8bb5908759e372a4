#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

// The companion's world sound effects ("World/Sounds") and the tutorial's voice lines.
class CompanionWorldAudio : public engine::Behaviour {
public:
    static inline const std::string SOUNDS_FOLDER = "World/Sounds";

    std::vector<engine::AudioClipPtr> audioList;
    engine::Ref<engine::AudioSource> audioSorceCompanion;
    engine::AudioClipPtr currentAudioClip;

    // Loads every clip of the folder and adds the companion's source.
    void Awake() override;
    // Plays once every loaded clip with that name, over whatever plays.
    void PlayCompanionAudio(const std::string& name);
    // The first clip named `name` of `clips`: with talk, spoken with lip-sync; without,
    // played once on the companion's source. Nothing when none has that name.
    void PlaySound(const std::string& name, const std::vector<engine::AudioClipPtr>& clips, bool talk);
    void PlaySound(const engine::AudioClipPtr& clip, bool talk);
    void SetSound(const std::string& name, const std::vector<engine::AudioClipPtr>& clips);
    // Length of currentAudioClip; 1 when none was chosen.
    float GetAudioLength() const;
};

}  // namespace vandoria
