#pragma once
// The Easter rabbit: while Easter is on, each load of the world puts "rabbit_easter" beside
// the companion. Every 1 to 4 s it checks whether the companion is within 1.2 units (never in
// its first 2 s); caught, it floats up and shrinks away and the Easter window opens on its
// redeem view, else it runs towards another portal. On a child of the seasonal events'
// object, kept for the run.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "util/assets/VFS.h"

namespace vandoria {

class SpecialEventEaster : public engine::Behaviour {
public:
    static constexpr const char* RABBIT = "rabbit_easter";
    static constexpr const char* BUNDLE_SET = "Easter";
    static constexpr const char* BUILT_IN_FOLDER = "AssetBundle/Experiences/Models/rabbit/Models/";
    static constexpr const char* BOING = "World/Sounds/effect_boing_1";
    static constexpr float CATCH_DISTANCE = 1.2f;

    VFS vfs;
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Ref<engine::GameObject>> portals;
    engine::Ref<engine::GameObject> rabbit, companion;
    engine::Ref<engine::Animator> m_animatorRabbit;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool ready = false;
    bool escaping = false;
    float escapingTimeout = 0.0f, escapeDelay = 0.0f;

    // Called when the world scene loads at Easter: the rabbit from the "Easter" set when the
    // bundle manager has it, else from the built-in folder.
    void Load();
    // The rabbit, and once the world's walkable ground is built, beside the companion and
    // the chase.
    void StartEvent();
    engine::Routine MoveRabbit();
    engine::Vector3 GetRandomPortalPosition() const;
    // The catch's end: the chase stops and the window opens on its redeem view.
    void Catched();

private:
    engine::Routine PlaceWhenGroundReady();
    void Caught();
    engine::Coroutine moveRabbit_;
};

}  // namespace vandoria
