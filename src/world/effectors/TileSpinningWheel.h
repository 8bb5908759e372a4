#pragma once
// The spinning wheel: the companion near it walks to a random seat, the wheel turns 3 times
// in 5 s (sine in and out) and leaves it dizzy.
#include <any>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileSpinningWheel : public engine::Behaviour {
public:
    static constexpr float TURN_SECONDS = 5.0f;
    static constexpr float TURNS = 3.0f;

    std::vector<engine::Ref<engine::Transform>> holders;
    engine::Vector3 collisionNode;
    float collisionRadius = 2.0f;
    bool isEntering = false;
    bool isRotating = false;
    int holderSelected = 0;
    engine::Ref<engine::AudioSource> audioSource;

    // Called before the first frame: the zone where it stands.
    void Start() override { collisionNode = transform()->position(); }
    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void Interaction();
    void Done();
    // The end of the turn (the tween calls it).
    void Complete();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
