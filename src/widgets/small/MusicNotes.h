#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace vandoria {

// Music notes that rise while any of the given sources plays, and stop when none does.
class MusicNotes : public engine::Behaviour {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/Elements/MusicNotes";

    std::vector<engine::Ref<engine::AudioSource>> audio_sources;  // the sources watched
    engine::Ref<engine::ParticleSystem> particles;                // the effect's, taken at start

    // A new effect from the built-in template under `ob`, at the local position `pos` and
    // rotation `rot` (Euler degrees), watching `audios`; null (logged) without the template.
    static MusicNotes* addMusicNotes(engine::GameObject* ob, const std::vector<engine::AudioSource*>& audios,
                                     engine::Vector3 pos, engine::Vector3 rot);

    // Called before the first update: the effect's particle system is taken.
    void Start() override;
    // Called every frame.
    void Update() override;
};

}  // namespace vandoria
