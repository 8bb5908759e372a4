#pragma once
// What the characters ask of the interaction widgets, which the world cannot include; set by
// the application (app/Wiring.cpp). Unset, the organ shows no music notes.
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class CharacterSources {
public:
    using AddMusicNotes = std::function<void(engine::GameObject* ob, const std::vector<engine::AudioSource*>& audios,
                                             const engine::Vector3& pos, const engine::Vector3& rot)>;
    struct State {
        // Music notes under `ob` at the local position and angles, rising while any source plays.
        AddMusicNotes addMusicNotes;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline AddMusicNotes& addMusicNotes = state().addMusicNotes;
};

}  // namespace vandoria
