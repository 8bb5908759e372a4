#pragma once
// Sound props near the companion. `NearSound` plays while its target is within `mindis`.
// `NearSound2` props of one `playGroup` take turns: one member plays a clip drawn from its
// list at a random pitch, may start again 1 to 6 s (drawn) after its start once it has
// finished, and fades out within a second when the target leaves.
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class NearSound : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float mindis = 0.0f;
    engine::Ref<engine::AudioSource> audio;

    // Called before the first frame: an unset target becomes the companion.
    void Start() override;
    void Update() override;
};

class NearSound2 : public engine::Behaviour {
public:
    struct State {
        // Group number to the member playing now (none when it is gone).
        std::map<int, engine::Ref<NearSound2>> playingCandidate;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::map<int, engine::Ref<NearSound2>>& playingCandidate = state().playingCandidate;

    engine::Ref<engine::Transform> target;
    float mindis = 0.0f;
    engine::Ref<engine::AudioSource> audio;
    std::vector<engine::AudioClipPtr> clips;
    float minPitch = 1.0f, maxPitch = 1.2f;
    float minWait = 1.0f, maxWait = 6.0f;
    float next = 0.0f;
    int playGroup = 0;

    // Called before the first frame: its group's entry; an unset target becomes the companion.
    void Start() override;
    void Update() override;
};

}  // namespace vandoria
