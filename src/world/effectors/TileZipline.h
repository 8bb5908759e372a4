#pragma once
// The zip line: once the world is built it draws its ropes to the base; the companion at
// the tower's foot climbs the tower path in 8 s and slides down to the base in 10 s, the
// trolley travelling with it and going back at 10 units per second afterwards.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileZipline : public engine::Behaviour {
public:
    static constexpr float CLIMB_SECONDS = 8.0f;
    static constexpr float SLIDE_SECONDS = 10.0f;
    static constexpr float TROLLEY_SPEED = 10.0f;

    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> dome;
    engine::AudioClipPtr companionSoundClip1, companionSoundClip2;
    engine::MaterialPtr ziplineMaterialRope;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> baseTransform;
    engine::Vector3 domeInitialPosition;
    bool isEntering = false;
    bool isSliding = false;
    bool worldLoaded = false;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.5f;

    // Called before the first frame: detaches to the world root.
    void Start() override;
    void FixedUpdate() override;

    void Init();
    void Interaction();
    void Done();
    void DoneTrip();
    engine::Routine playSound();
};

}  // namespace vandoria
