#pragma once
// The whirlwind: throws the companion 2 units ahead along its own forward axis (speed 1),
// then leaves it dizzy for 2 s; ready again 6 s after the landing.
#include <any>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileTornado : public engine::Behaviour {
public:
    engine::Vector3 collisionNode;
    float collisionRadius = 0.5f;
    bool isEntering = false;
    bool isFloating = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioTouch;

    // Called before the first frame: the zone where it stands, the sliding-up clip.
    void Start() override;
    void Update() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
